#pragma once

#include <QScrollBar>

// A horizontal scroll bar that behaves the same in every style: it takes the keyboard focus, its keys
// go the way they point (Left, Up and Page Up lower the value; Right, Down and Page Down raise it;
// Home and End go to the ends), and a click into the trough steps one page, never jumps. With the
// focus it shows the library's focus ring along its edge.
class PagingScrollBar : public QScrollBar {
public:
    PagingScrollBar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
