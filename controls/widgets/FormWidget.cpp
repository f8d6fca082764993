#include "FormWidget.h"

#include "BitBtn.h"
#include "GlyphButton.h"

#include <QApplication>
#include <QKeyEvent>

void FormWidget::WatchKeys() {
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void FormWidget::FocusFirstTabStopBut(const QWidget& Leaving) {
    for (QWidget* stop : tabStops_) {
        if (stop != &Leaving && !Leaving.isAncestorOf(stop) && stop->isEnabled() && stop->isVisibleTo(this)) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

bool FormWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The toolkit has passed the new palette on to every widget by now; what it cannot know is which
    // of their colours came from the desktop's and which were made readable on it.
    if (event->type() == QEvent::ApplicationPaletteChange && paletteChanged_) {
        paletteChanged_();
    }
    return handled;
}

void FormWidget::resizeEvent(QResizeEvent*) {
    if (resized_) {
        resized_();
    }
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

// The button that the window's kind bkOK made its default button, or nullptr.
TBitBtn* DefaultButton(const TComponent& controls) {
    for (std::size_t i = 0; i < controls.ComponentCount(); ++i) {
        auto* button = dynamic_cast<TBitBtn*>(controls.Components(i));
        if (button != nullptr && button->Default()) {
            return button;
        }
    }
    return nullptr;
}

// The button whose accelerator is the letter of this key, or nullptr.
TBitBtn* ButtonWithAccelerator(const TComponent& controls, int key) {
    for (std::size_t i = 0; i < controls.ComponentCount(); ++i) {
        auto* button = dynamic_cast<TBitBtn*>(controls.Components(i));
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
        } else if (TBitBtn* defaultButton = DefaultButton(controls_)) {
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
        if (TBitBtn* button = ButtonWithAccelerator(controls_, key.key())) {
            button->Click();
            return true;
        }
    }
    return false;
}
