// A radio button drawn as a push button that shows one picture: the tool buttons of the
// main window. Checked, it looks pressed in; the whole face takes the click. It reports
// every activation once: a click (mouse, keyboard, an assistive tool's action), or a check
// by any other means (the program's own checks block its signals).
#pragma once

#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

class PictureRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit PictureRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {
        connect(this, &QAbstractButton::clicked, this, &PictureRadioButton::activated);
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            if (on && !clicking_) emit activated();  // a click reports itself once it is done
        });
    }

    void SetPicture(const QImage& picture) {
        picture_ = picture;
        update();
    }

    // Once Tab reaches the buttons of a parent at all, it reaches them at one of them, the
    // checked one, as at any group of radio buttons (the arrow keys move among them).
    void TakeTabStop() {
        QList<PictureRadioButton*> group;
        bool tabbed = false;
        for (QObject* o : parent() ? parent()->children() : QObjectList{this})
            if (auto* b = qobject_cast<PictureRadioButton*>(o)) {
                group.append(b);
                tabbed = tabbed || (b->focusPolicy() & Qt::TabFocus);
            }
        if (!tabbed) return;
        for (PictureRadioButton* b : group) b->setFocusPolicy(b == this ? Qt::TabFocus : Qt::NoFocus);
    }

signals:
    void activated();

protected:
    // Runs only inside a click, where the check changes before the click is reported.
    void nextCheckState() override {
        clicking_ = true;
        QRadioButton::nextCheckState();
        clicking_ = false;
        if (isChecked()) TakeTabStop();
    }
    // Every other change of the check, the program's own included.
    void checkStateSet() override {
        if (isChecked()) TakeTabStop();
    }

    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state |= isChecked() || isDown() ? QStyle::State_Sunken | QStyle::State_On
                                             : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
        if (isChecked()) p.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 28));
        if (!picture_.isNull()) {
            int shift = isChecked() || isDown() ? 1 : 0;
            QPoint at((width() - picture_.width()) / 2 + shift,
                      (height() - picture_.height()) / 2 + shift);
            p.drawImage(at, picture_);
        }
        // Reached by the keyboard, the button shows the focus in the colour the edit boxes
        // show it in: the style's own focus mark is too faint on the picture.
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));  // inside the bevel
        }
    }

private:
    QImage picture_;
    bool clicking_ = false;
};
