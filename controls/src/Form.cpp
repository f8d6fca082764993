#include "Form.h"

#include "BitBtn.h"
#include "DescriptionError.h"
#include "FormWidget.h"
#include "GlyphButton.h"
#include "QtText.h"
#include "description/Builder.h"
#include "description/Parser.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>

void FormWidget::WatchKeys() {
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool FormWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The toolkit has passed the new palette on to every widget by now; what it cannot know is which
    // of their colours came from the desktop's and which were made readable on it.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        form_.PaletteChanged();
    }
    return handled;
}

void FormWidget::resizeEvent(QResizeEvent*) {
    form_.Resized();
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // A key that the focused control passes on reaches its parents too; act on it only once, where
    // it was first delivered.
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus != nullptr ? focus : this)) {
        return false;
    }
    return RouteKey(static_cast<const QKeyEvent&>(*event), focus);
}

namespace {

bool TakesTyping(const QWidget* widget) {
    return widget != nullptr && widget->isEnabled() && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// The button whose accelerator is the letter of this key, or nullptr.
TBitBtn* ButtonWithAccelerator(const TForm& form, int key) {
    for (std::size_t i = 0; i < form.ComponentCount(); ++i) {
        auto* button = dynamic_cast<TBitBtn*>(form.Components(i));
        if (button != nullptr && button->Accelerator() != 0 &&
            static_cast<int>(button->Accelerator()) == key) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

bool FormWidget::RouteKey(const QKeyEvent& key, QWidget* focus) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        if (auto* focusedButton = dynamic_cast<GlyphButton*>(focus)) {
            focusedButton->Owner().Click();
        } else if (TBitBtn* defaultButton = form_.DefaultButton()) {
            defaultButton->Click();
        }
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        return modifiers == Qt::NoModifier;
    }
    // Upper or lower case alike: Shift and Caps Lock do not change which button a letter means.
    const Qt::KeyboardModifiers beyondShift = modifiers & ~Qt::ShiftModifier;
    const bool withAlt = beyondShift == Qt::AltModifier;
    const bool alone = beyondShift == Qt::NoModifier && !TakesTyping(focus);
    if (withAlt || alone) {
        if (TBitBtn* button = ButtonWithAccelerator(form_, key.key())) {
            button->Click();
            return true;
        }
    }
    return false;
}

TForm::TForm(TComponent* Owner)
    : TControl(Owner, new FormWidget(*this)), window_(static_cast<FormWidget*>(Widget())) {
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
        static_cast<QPushButton*>(defaultButton_->Widget())->setDefault(false);
    }
    defaultButton_ = Button;
    if (Button != nullptr) {
        static_cast<QPushButton*>(Button->Widget())->setDefault(true);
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
        QWidget* widget = control->Widget();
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

void TForm::LoadDescription(std::string_view ResourceName, const TPublication& Publication) {
    const std::string name(ResourceName);
    QFile file(":/" + ToQString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EDescriptionError(name + ": die Beschreibung fehlt in den Ressourcen des Programms");
    }
    const QByteArray text = file.readAll();
    LoadDescriptionText(
        ResourceName, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), Publication);
}

void TForm::LoadDescriptionText(std::string_view FileName, std::string_view Text,
                                const TPublication& Publication) {
    const std::string name(FileName);
    auto tree = description::Parse(Text);
    std::optional<description::Fault> fault;
    if (auto* parseFault = std::get_if<description::Fault>(&tree)) {
        fault = *parseFault;
    } else {
        fault = description::Build(std::get<description::Node>(tree), *this, Publication);
    }
    if (fault) {
        DestroyComponents();
        throw EDescriptionError(name + ":" + std::to_string(fault->Position.Line) + ":" +
                                std::to_string(fault->Position.Column) + ": " + fault->Message);
    }
    ArrangeTabOrder();
    window_->WatchKeys();
}
