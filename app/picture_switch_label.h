// A picture box that works as a switch from the keyboard (the settings panel's
// hidden-value switch): with the keyboard focus it is framed in the highlight colour, as
// the tool buttons are, so that the focus is seen on it.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QPen>

// No Q_OBJECT of its own: to the toolkit (and the accessibility factory) it stays a label.
class PictureSwitchLabel : public QLabel {
public:
    explicit PictureSwitchLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
