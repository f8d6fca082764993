#include "BitBtn.h"

#include "ControlWidget.h"
#include "EventDispatch.h"
#include "GlyphButton.h"
#include "Mnemonic.h"
#include "QtText.h"

namespace {

std::string_view StandardCaption(TBitBtnKind Kind) {
    switch (Kind) {
    case bkOK:
        return "OK";
    case bkRetry:
        return "&Wiederholen";
    case bkClose:
        return "S&chließen";
    case bkCustom:
        break;
    }
    return "";
}

// The window that a button stands on, or nullptr while it stands on no other control.
QWidget* WindowOf(const TBitBtn& Button) {
    return Button.Parent() != nullptr ? WidgetOf(Button)->window() : nullptr;
}

} // namespace

TBitBtn::TBitBtn(TComponent* Owner) : TControl(Owner, new GlyphButton(*this)) {
    GlyphButton* button = WidgetOf<GlyphButton>(*this);
    // Tab gives the focus; a click gives it once it has done its work (GlyphButton).
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Clicked(); });
}

void TBitBtn::SetKind(TBitBtnKind Kind) {
    GlyphButton* button = WidgetOf<GlyphButton>(*this);
    if (kind_ == bkOK) {
        button->setDefault(false);
    }
    kind_ = Kind;
    button->SetGlyphKind(Kind);
    SetCaption(std::string(StandardCaption(Kind)));
    // A window has one default button: the one that became of kind bkOK last.
    if (QWidget* window = WindowOf(*this); Kind == bkOK && window != nullptr) {
        // Looked for as push buttons: the toolkit finds children only by a class it has meta data for.
        for (QPushButton* other : window->findChildren<QPushButton*>()) {
            if (dynamic_cast<GlyphButton*>(other) != nullptr) {
                other->setDefault(other == button);
            }
        }
    }
}

std::string TBitBtn::Caption() const {
    return FromQString(WidgetOf<GlyphButton>(*this)->text());
}

void TBitBtn::SetCaption(const std::string& Caption) {
    WidgetOf<GlyphButton>(*this)->setText(ToQString(Caption));
    // The toolkit would register the accelerator as a delayed, focus-moving shortcut; the form
    // handles accelerators itself, so that they click at once and leave the focus where it was.
    WidgetOf<GlyphButton>(*this)->setShortcut(QKeySequence());
}

bool TBitBtn::Default() const {
    return WidgetOf<GlyphButton>(*this)->isDefault();
}

// Read from the widget's text, so it follows SetCaption: "S&chließen" gives 'C', in upper case
// like the toolkit's key codes for letters. 0 means no accelerator.
char32_t TBitBtn::Accelerator() const {
    const QChar letter = ReadMnemonic(WidgetOf<GlyphButton>(*this)->text()).Letter;
    return letter.isNull() ? 0 : letter.toUpper().unicode();
}

void TBitBtn::Click() {
    if (Enabled() && Visible()) {
        WidgetOf<GlyphButton>(*this)->click();
    }
}

void TBitBtn::Clicked() {
    if (kind_ == bkClose) {
        if (QWidget* window = WindowOf(*this)) {
            window->close();
        }
        return;
    }
    Raise(OnClick, this);
}
