#include "BitBtn.h"

#include "ControlWidget.h"
#include "EventDispatch.h"
#include "FormOf.h"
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

} // namespace

TBitBtn::TBitBtn(TComponent* Owner) : TControl(Owner, new GlyphButton(*this)) {
    GlyphButton* button = WidgetOf<GlyphButton>(*this);
    // Tab gives the focus; a click gives it once it has done its work (GlyphButton).
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Clicked(); });
}

void TBitBtn::SetKind(TBitBtnKind Kind) {
    TForm* form = FormOf(*this);
    if (kind_ == bkOK && form != nullptr && form->DefaultButton() == this) {
        form->SetDefaultButton(nullptr);
    }
    kind_ = Kind;
    WidgetOf<GlyphButton>(*this)->SetGlyphKind(Kind);
    SetCaption(std::string(StandardCaption(Kind)));
    if (Kind == bkOK && form != nullptr) {
        form->SetDefaultButton(this);
    }
}

std::string TBitBtn::Caption() const {
    return FromQString(WidgetOf<GlyphButton>(*this)->text());
}

void TBitBtn::SetCaption(const std::string& Caption) {
    WidgetOf<GlyphButton>(*this)->setText(ShownQString(Caption));
    // The toolkit would register the accelerator as a delayed, focus-moving shortcut; the form
    // handles accelerators itself, so that they click at once and leave the focus where it was.
    WidgetOf<GlyphButton>(*this)->setShortcut(QKeySequence());
}

bool TBitBtn::Default() const {
    return WidgetOf<GlyphButton>(*this)->isDefault();
}
void TBitBtn::SetDefault(bool Default) {
    WidgetOf<GlyphButton>(*this)->setDefault(Default);
}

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
        if (TForm* form = FormOf(*this)) {
            form->Close();
        }
        return;
    }
    Raise(OnClick, this);
}
