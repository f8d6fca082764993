#include "GlyphButton.h"

#include "DesktopAppearance.h"
#include "FocusRing.h"
#include "Glyphs.h"
#include "Mnemonic.h"
#include "ReadableColor.h"
#include "StyleFocus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

void GlyphButton::SetGlyphKind(TBitBtnKind Kind) {
    switch (Kind) {
    case bkOK:
        glyph_ = Glyph::CheckMark;
        break;
    case bkRetry:
        glyph_ = Glyph::CurvedArrows;
        break;
    case bkClose:
        glyph_ = Glyph::OpenDoor;
        break;
    case bkCustom:
        glyph_ = Glyph::None;
        break;
    }
    update();
}

bool GlyphButton::AnotherButtonHasFocus() const {
    const auto* focused = dynamic_cast<const GlyphButton*>(QApplication::focusWidget());
    return focused != nullptr && focused != this && focused->window() == window();
}

void GlyphButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    UpdateButtonsOfWindow();
}
void GlyphButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    UpdateButtonsOfWindow();
}
void GlyphButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = isDown() && rect().contains(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event);
    if (clicked && isEnabled() && isVisible() && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
}

void GlyphButton::UpdateButtonsOfWindow() {
    // The default button's marking depends on where the focus is.
    for (QPushButton* button : window()->findChildren<QPushButton*>()) {
        if (dynamic_cast<GlyphButton*>(button) != nullptr) {
            button->update();
        }
    }
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // Finding out whether the style marks the focus draws a button off the screen: asked only where
    // the answer changes what is painted, so that a window whose focus starts on another kind of
    // control paints its first picture without it.
    const bool focused = hasFocus();
    const bool anotherFocused = !focused && AnotherButtonHasFocus();
    const bool styleMarksFocus = (focused || anotherFocused) && StyleMarksButtonFocus(*style(), *this);
    // In high contrast the library's ring shows the focus in any style (see FocusRing.h).
    const bool highContrast = HighContrastFocusRing(palette());
    if (focused) {
        // The focus shows however it came, not only after a key moved it, as some styles would have it.
        option.state |= QStyle::State_KeyboardFocusChange;
        if (styleMarksFocus) {
            // The style's mark, in the highlight colour (the desktop's accent where it gives one),
            // stands out at least 3:1 against what lies next to it as the library's own ring does;
            // a light highlight on a light face becomes a darker tone. It aims higher against the
            // face, as a style may tint the face inside its mark with the highlight.
            const QColor highlight =
                highContrast
                    ? option.palette.color(QPalette::Highlight)
                    : DesktopAccent(option.palette).value_or(option.palette.color(QPalette::Highlight));
            option.palette.setColor(QPalette::Highlight,
                                    StandingOutOn(highlight, option.palette.color(QPalette::Button), 4.5));
        }
    } else if (styleMarksFocus && anotherFocused) {
        // In a style that marks the focused button, the default button's own marking would make two
        // buttons look chosen; as in a dialog, the focused button is the one Enter presses now.
        option.features &= ~QStyleOptionButton::DefaultButton;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
    if (highContrast && isDefault()) {
        // A style's default marking is a tint of the highlight that a high-contrast scheme may not
        // tell from the plain frame: the default button's outermost pixels are drawn in the text's
        // colour, one pixel of the face apart from the focus ring inside them. It stays where the
        // focus goes, so that it is never taken for the focus.
        const QRect frame = rect();
        const QColor colour = StrongestAgainst(palette().color(QPalette::Button));
        painter.fillRect(frame.left(), frame.top(), frame.width(), 1, colour);
        painter.fillRect(frame.left(), frame.bottom(), frame.width(), 1, colour);
        painter.fillRect(frame.left(), frame.top(), 1, frame.height(), colour);
        painter.fillRect(frame.right(), frame.top(), 1, frame.height(), colour);
    }
    if (focused && (highContrast || !styleMarksFocus)) {
        // Inside the style's frame, where a default button keeps its own marking, and clear of the
        // glyph and caption.
        PaintFocusRing(painter,
                       rect().adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset),
                       palette().color(QPalette::Button), palette());
    }

    const bool hasGlyph = glyph_ != Glyph::None;
    const int glyphWidth = hasGlyph ? GlyphSize : 0;
    const int gap = hasGlyph && !text().isEmpty() ? 4 : 0;
    const int textWidth = fontMetrics().horizontalAdvance(ReadMnemonic(text()).Shown);
    int left = (width() - (glyphWidth + gap + textWidth)) / 2;
    int top = 0;
    if (isDown() || isChecked()) {
        left += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        top += style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    if (hasGlyph) {
        painter.drawImage(
            QPoint(left, top + (height() - GlyphSize) / 2),
            GlyphImage(glyph_, isEnabled(), devicePixelRatioF(), palette().color(QPalette::Button)));
    }
    const QRect textArea(left + glyphWidth + gap, top, textWidth + 1, height());
    style()->drawItemText(&painter, textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), QPalette::ButtonText);
}
