/*
 * Holds a font's values and calls onChange_, if there is one, after each set, even when the value
 * stays the same.
 */
#include "Graphics.h"

#include <utility>

void TFont::SetName(std::string Name) {
    name_ = std::move(Name);
    Changed();
}
void TFont::SetHeight(int Height) {
    height_ = Height;
    Changed();
}
void TFont::SetStyle(TFontStyles Style) {
    style_ = Style;
    Changed();
}
void TFont::SetColor(TColor Color) {
    color_ = Color;
    Changed();
}
// Leaves onChange_ alone, so each font keeps its own listener, which hears of all four values in
// one call.
void TFont::Assign(const TFont& Other) {
    name_ = Other.name_;
    height_ = Other.height_;
    style_ = Other.style_;
    color_ = Other.color_;
    Changed();
}
void TFont::Changed() const {
    if (onChange_) {
        onChange_();
    }
}
