#include "Control.h"

#include "ColorResolution.h"
#include "FamilyResolution.h"
#include "QtText.h"
#include "ReadableColor.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

TControl::TControl(TComponent* Owner, QWidget* Widget)
    : TComponent(Owner), widget_(Widget), font_([this] { FontChanged(); }) {
}

TControl::~TControl() {
    // What the control owns goes first; then the widget, which takes its remaining children with it.
    DestroyComponents();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    // A child still alive keeps its widget: it is taken off this one before this one goes.
    for (TControl* child : children_) {
        child->parent_ = nullptr;
        child->widget_->setParent(nullptr);
    }
    delete widget_;
}

void TControl::SetParent(TControl* Parent) {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        if (parentGrownBy_ != 0 || parentWidenedBy_ != 0) {
            QWidget* parent = parent_->widget_;
            parent->resize(parent->width() - parentWidenedBy_, parent->height() - parentGrownBy_);
            parentGrownBy_ = 0;
            parentWidenedBy_ = 0;
        }
    }
    parent_ = Parent;
    widget_->setParent(Parent != nullptr ? Parent->widget_ : nullptr);
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        if (parentFont_) {
            FollowParentFont();
        }
        FitHeight();
        parent_->RealignChildren();
    }
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}
void TControl::SetLeft(int Left) {
    widget_->move(Left, widget_->y());
}
void TControl::SetTop(int Top) {
    widget_->move(widget_->x(), Top);
}
void TControl::SetWidth(int Width) {
    widget_->resize(Width, widget_->height());
    if (parent_ != nullptr) {
        parent_->RealignChildren();
    }
}
void TControl::SetHeight(int Height) {
    setHeight_ = Height;
    FitHeight();
    if (parent_ != nullptr) {
        parent_->RealignChildren();
    }
}

void TControl::FitHeight() {
    if (setHeight_ < 0) {
        setHeight_ = widget_->height();
    }
    const int fitted = std::max(setHeight_, ContentHeight());
    if (fitted != widget_->height()) {
        widget_->resize(widget_->width(), fitted);
    }
    const bool aligned = parent_ != nullptr && align_ == alBottom;
    const int growth = aligned ? fitted - setHeight_ : 0;
    const int widening =
        aligned ? std::max(0, ContentWidth() - (parent_->widget_->width() - parentWidenedBy_)) : 0;
    if (growth != parentGrownBy_ || widening != parentWidenedBy_) {
        QWidget* parent = parent_->widget_;
        parent->resize(parent->width() + widening - parentWidenedBy_,
                       parent->height() + growth - parentGrownBy_);
        parentGrownBy_ = growth;
        parentWidenedBy_ = widening;
    }
    if (parent_ != nullptr) {
        parent_->RealignChildren();
    }
}

bool TControl::Visible() const {
    return widget_->isWindow() ? widget_->isVisible() : widget_->isVisibleTo(widget_->parentWidget());
}
void TControl::SetVisible(bool Visible) {
    widget_->setVisible(Visible);
    if (Visible) {
        AdjustSize(); // a hidden control may have put off fitting its text
    }
    VisibilityChanged();
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool Enabled) {
    // The toolkit would pass the focus of a control being disabled on to the next one in the tab
    // chain, where a second Enter would act on a button the user never chose. The control the
    // control stands on at the top, which knows the window's order, takes the focus away first.
    QWidget* focus = QApplication::focusWidget();
    if (!Enabled && focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus)) &&
        !widget_->isWindow()) {
        TControl* top = this;
        while (top->parent_ != nullptr) {
            top = top->parent_;
        }
        top->TakeFocusFrom(*this);
    }
    widget_->setEnabled(Enabled);
}

void TControl::TakeFocusFrom(const TControl& Leaving) {
    Leaving.widget_->window()->setFocus(Qt::OtherFocusReason);
}

void TControl::SetTabOrder(int TabOrder) {
    tabOrder_ = TabOrder;
}

void TControl::SetAlign(TAlign Align) {
    align_ = Align;
    FitHeight();
}

void TControl::SetColor(TColor Color) {
    color_ = Color;
    ownColor_ = true;
    if (Resolve(Color) == widget_->palette().color(QPalette::Window)) {
        return; // the desktop's colour already; a palette of its own would only cost
    }
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, Resolve(Color));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::SetAccessibleName(const std::string& Name) {
    widget_->setAccessibleName(ToQString(Name));
}

void TControl::RealignChildren() {
    int bottom = widget_->height();
    for (TControl* child : children_) {
        if (child->align_ == alBottom) {
            bottom -= child->Height();
            child->widget_->setGeometry(0, bottom, widget_->width(), child->Height());
        }
    }
}

void TControl::FollowParentFont() {
    followingParent_ = true;
    font_.Assign(parent_->font_);
    followingParent_ = false;
}

void TControl::FontChanged() {
    // A control that follows its parent's font gets it from the toolkit, which passes a parent's font
    // and colours on to every child that has none of its own; only a font of its own is set here.
    if (!followingParent_) {
        parentFont_ = false;
        ApplyOwnFont();
    }
    AdjustSize();
    for (TControl* child : children_) {
        if (child->parentFont_) {
            child->FollowParentFont();
        }
    }
}

void TControl::ApplyOwnFont() {
    QFont font = widget_->font();
    if (!font_.Name().empty()) {
        font.setFamily(ToQString(font_.Name()));
    }
    if (font_.Height() > 0) {
        font.setPixelSize(font_.Height());
    }
    font.setBold(font_.Style().Contains(fsBold));
    font.setItalic(font_.Style().Contains(fsItalic));
    if (!font_.Name().empty()) {
        ResolveFamily(font);
    }
    widget_->setFont(font);

    ApplyTextColor();
}

void TControl::ApplyTextColor() {
    // The text colour holds for an enabled control; a disabled one keeps the desktop's grey. A fixed
    // colour is made readable on the background it stands on; the desktop's own colours already are.
    const QColor color = font_.Color().IsSystem()
                             ? Resolve(font_.Color())
                             : ReadableOn(Resolve(font_.Color()), Background(), QApplication::palette());
    if (color == widget_->palette().color(QPalette::Active, QPalette::WindowText)) {
        return;
    }
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, color);
        }
    }
    widget_->setPalette(palette);
}

QColor TControl::Background() const {
    // Only a control with a colour of its own fills its area; the others show what lies beneath them.
    for (const TControl* control = this; control != nullptr; control = control->parent_) {
        if (control->ownColor_) {
            return Resolve(control->color_);
        }
    }
    return QApplication::palette().color(QPalette::Window);
}

void TControl::ApplyColors() {
    if (ownColor_) {
        SetColor(color_);
    }
    if (!parentFont_) {
        ApplyTextColor();
    }
}
