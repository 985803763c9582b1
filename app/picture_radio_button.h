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

signals:
    void activated();

protected:
    // Runs only inside a click, where the check changes before the click is reported.
    void nextCheckState() override {
        clicking_ = true;
        QRadioButton::nextCheckState();
        clicking_ = false;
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
    }

private:
    QImage picture_;
    bool clicking_ = false;
};
