#include "GlyphButton.h"

#include "FocusRing.h"
#include "Glyphs.h"
#include "Mnemonic.h"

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

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (hasFocus()) {
        // Inside the style's frame, where a default button keeps its own marking, and clear of the
        // glyph and caption.
        PaintFocusRing(painter,
                       rect().adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset),
                       palette().color(QPalette::Button));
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
        painter.drawImage(QPoint(left, top + (height() - GlyphSize) / 2),
                          GlyphImage(glyph_, isEnabled(), devicePixelRatioF()));
    }
    const QRect textArea(left + glyphWidth + gap, top, textWidth + 1, height());
    style()->drawItemText(&painter, textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), QPalette::ButtonText);
}
