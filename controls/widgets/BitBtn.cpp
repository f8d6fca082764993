#include "BitBtn.h"

#include "ControlWidget.h"
#include "EventDispatch.h"
#include "FormOf.h"
#include "GlyphButton.h"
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

TBitBtn::TBitBtn(TComponent* Owner)
    : TControl(Owner, new GlyphButton(*this)), button_(static_cast<GlyphButton*>(WidgetOf(*this))) {
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Clicked(); });
}

void TBitBtn::SetKind(TBitBtnKind Kind) {
    TForm* form = FormOf(*this);
    if (kind_ == bkOK && form != nullptr && form->DefaultButton() == this) {
        form->SetDefaultButton(nullptr);
    }
    kind_ = Kind;
    button_->SetGlyphKind(Kind);
    SetCaption(std::string(StandardCaption(Kind)));
    if (Kind == bkOK && form != nullptr) {
        form->SetDefaultButton(this);
    }
}

std::string TBitBtn::Caption() const {
    return FromQString(button_->text());
}

void TBitBtn::SetCaption(const std::string& Caption) {
    button_->setText(ShownQString(Caption));
    // The toolkit would register the accelerator as a delayed, focus-moving shortcut; the form
    // handles accelerators itself, so that they click at once and leave the focus where it was.
    button_->setShortcut(QKeySequence());
}

bool TBitBtn::Default() const {
    return button_->isDefault();
}
void TBitBtn::SetDefault(bool Default) {
    button_->setDefault(Default);
}

char32_t TBitBtn::Accelerator() const {
    const QString caption = button_->text();
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] == u'&') {
                ++i;
                continue;
            }
            return caption[i + 1].toUpper().unicode();
        }
    }
    return 0;
}

void TBitBtn::Click() {
    if (Enabled() && Visible()) {
        button_->click();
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
