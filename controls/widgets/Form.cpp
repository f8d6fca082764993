#include "Form.h"

#include "BitBtn.h"
#include "ControlWidget.h"
#include "FormWidget.h"
#include "QtText.h"

#include <QWidget>
#include <algorithm>

TForm::TForm(TComponent* Owner)
    : TControl(Owner, new FormWidget(*this)), window_(static_cast<FormWidget*>(WidgetOf(*this))) {
}

void TForm::PaletteChanged() {
    ApplyColours();
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            control->ApplyColours();
        }
    }
}

TForm::~TForm() {
    // The controls go first, while the window they stand on still exists.
    DestroyComponents();
}

std::string TForm::Caption() const {
    return FromQString(window_->windowTitle());
}
void TForm::SetCaption(const std::string& Caption) {
    window_->setWindowTitle(ToQString(Caption));
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}
void TForm::SetClientWidth(int Width) {
    window_->resize(Width, window_->height());
}
void TForm::SetClientHeight(int Height) {
    window_->resize(window_->width(), Height);
}

void TForm::Show() {
    window_->show();
}
void TForm::Close() {
    window_->close();
}

void TForm::SetDefaultButton(TBitBtn* Button) {
    if (defaultButton_ != nullptr) {
        defaultButton_->SetDefault(false);
    }
    defaultButton_ = Button;
    if (Button != nullptr) {
        Button->SetDefault(true);
    }
}

namespace {

// Every control of a parent, sorted by tab order, each followed by its own controls.
void CollectTabStops(const TControl& parent, const std::vector<TControl*>& all,
                     std::vector<TControl*>& stops) {
    std::vector<TControl*> children;
    std::copy_if(all.begin(), all.end(), std::back_inserter(children),
                 [&parent](TControl* c) { return c->Parent() == &parent; });
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](int order) {
            return order < 0 ? std::numeric_limits<int>::max() : order;
        };
        return rank(a->TabOrder()) < rank(b->TabOrder());
    });
    for (TControl* child : children) {
        stops.push_back(child);
        CollectTabStops(*child, all, stops);
    }
}

} // namespace

void TForm::ArrangeTabOrder() {
    std::vector<TControl*> controls;
    for (std::size_t i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            controls.push_back(control);
        }
    }
    std::vector<TControl*> order;
    CollectTabStops(*this, controls, order);
    QWidget* previous = nullptr;
    for (TControl* control : order) {
        QWidget* widget = WidgetOf(*control);
        if (widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous == nullptr) {
            // The first tab stop has the focus when the window opens.
            widget->setFocus(Qt::OtherFocusReason);
        } else {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}
