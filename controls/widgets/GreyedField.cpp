#include "GreyedField.h"

#include "ReadableColor.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

void GreyedField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        KeepGreyedTextReadable();
        break;
    default:
        break;
    }
}

void GreyedField::KeepGreyedTextReadable() {
    if (adjusting_) {
        return;
    }
    // The field's palette but for its own greyed text: its parent's, or the application's for it.
    const QPalette inherited =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
    const QColor face = inherited.color(QPalette::Disabled, QPalette::Base);
    // The strokes of the field's small font are thinner than a pixel and never show their colour in
    // full; the colour aims higher, so that what the screen shows of them still reaches the minimum.
    constexpr double thinStrokes = 1.2;
    const QColor readable = StandingOutOn(inherited.color(QPalette::Disabled, QPalette::Text), face,
                                          TextContrastFor(inherited) * thinStrokes);
    if (palette().color(QPalette::Disabled, QPalette::Text) == readable) {
        return;
    }
    adjusting_ = true;
    QPalette own = palette();
    own.setColor(QPalette::Disabled, QPalette::Text, readable);
    setPalette(own);
    adjusting_ = false;
}

int GreyedField::TextBaseline() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int line = std::max(metrics.boundingRect(text()).height(), metrics.height());
    return inside.y() + (inside.height() - line + 1) / 2 + metrics.ascent();
}
