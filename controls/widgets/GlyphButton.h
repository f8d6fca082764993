#pragma once

#include "AccessibleRole.h"
#include "BitBtn.h"
#include "Glyphs.h"

#include <QPushButton>

// The push button behind TBitBtn: it draws its glyph and caption itself, the glyph left of the caption
// and 4 pixels from it, both centred together, the accelerator letter underlined. A click gives it
// the focus after the click, and only if it is still enabled: a button that the click disables
// ("Prüfen") never holds the focus on the way, which a screen reader would speak, greyed or not
// depending on how soon it looks.
class GlyphButton : public QPushButton, public AccessibleRole {
public:
    // How far the focus ring lies inside the button's edges.
    static constexpr int FocusRingInset = 2;

    explicit GlyphButton(TBitBtn& Owner) : owner_(Owner) {}

    TBitBtn& Owner() const { return owner_; }
    // A button, told of with its accelerator as its only key (AccessibleButton.h).
    QAccessible::Role Role() const override { return QAccessible::Button; }
    void SetGlyphKind(TBitBtnKind Kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool AnotherButtonHasFocus() const;
    void UpdateButtonsOfWindow();
    TBitBtn& owner_;
    Glyph glyph_ = Glyph::None;
};
