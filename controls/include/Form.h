#pragma once

#include "Control.h"
#include "Published.h"

#include <string>
#include <string_view>

// A top-level window. A form class derives from TForm, declares its controls as fields and its event
// handlers as methods, publishes both, and builds itself from its description in its constructor
// (FormDescription.h).
// The form routes the keyboard as a dialog does: Enter clicks the focused button or else the default
// button (the one of kind bkOK); an accelerator letter clicks its button; Escape does nothing.
class TForm : public TControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int Width);
    void SetClientHeight(int Height);

    void Show();
    void Close();

protected:
    // The window's first tab stop that can take the focus gets it: a place the user sees and knows,
    // from where Tab goes on in the window's order, and where Enter presses only the default button,
    // which does nothing while it is disabled.
    void TakeFocusFrom(const TControl& Leaving) override;

private:
    void PaletteChanged();
};
