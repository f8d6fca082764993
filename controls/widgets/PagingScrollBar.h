#pragma once

#include <QScrollBar>

// A horizontal scroll bar that behaves the same in every style: it takes the keyboard focus, its keys
// go the way they point (Left, Up and Page Up lower the value; Right, Down and Page Down raise it;
// Home and End go to the ends), and a click into the trough steps one page, never jumps. A click
// gives it the focus after the step it makes, so that a screen reader, which speaks the bar with its
// value when the focus comes, does not hear the new value a second time as a change. With the focus
// it shows the library's focus ring along its edge.
class PagingScrollBar : public QScrollBar {
public:
    PagingScrollBar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
