#pragma once

#include "Control.h"
#include "Events.h"

#include <string>

// What a glyph button is for: its glyph, its standard caption and what a click does on its own.
enum class TBitBtnKind : std::uint8_t { bkCustom, bkOK, bkRetry, bkClose };
using enum TBitBtnKind;

// A push button with a glyph left of its caption. An "&" in the caption underlines the next letter,
// which becomes the button's accelerator. The kind bkOK makes the button its window's default button;
// bkClose closes the window when clicked.
class TBitBtn : public TControl {
public:
    explicit TBitBtn(TComponent* Owner);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind Kind);
    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    bool Default() const;

    // The accelerator letter in upper case, or 0 when the caption has none.
    char32_t Accelerator() const;
    // Clicks the button as the user would; does nothing while it is disabled or hidden.
    void Click();
    // Why the button is disabled, in a few words, for a user who presses its key all the same: a
    // screen reader then says that the button is unavailable, and this.
    const std::string& DisabledHint() const { return disabledHint_; }
    void SetDisabledHint(const std::string& Hint) { disabledHint_ = Hint; }

    TNotifyEvent OnClick;

private:
    void Clicked();
    TBitBtnKind kind_ = bkCustom;
    std::string disabledHint_;
};
