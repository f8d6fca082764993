#pragma once

class QScrollBar;
class QStyle;
class QWidget;

// Whether the desktop's style marks the keyboard focus itself, plainly enough that the library's
// focus ring would only be a second mark: found out by drawing the control in the style with and
// without the focus, off the screen, once per style.

// A push button: the focused button must look different from the same button without the focus and
// also from the window's default button, which a style may mark in the same way (Fusion does). The
// mark may be faint in the palette's own highlight colour; the button makes that stand out.
bool StyleMarksButtonFocus(QStyle& Style, const QWidget& Button);

// A scroll bar: the focused bar must look different from the bar without the focus, by 3:1.
bool StyleMarksScrollBarFocus(QStyle& Style, const QScrollBar& Bar);
