#include "FormWidget.h"

#include "Announcer.h"
#include "BitBtn.h"
#include "ControlWidget.h"
#include "GlyphButton.h"
#include "Mnemonic.h"
#include "QtText.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

void FormWidget::WatchKeys() {
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void FormWidget::FocusFirstTabStopBut(const QWidget& Leaving) {
    QWidget* next = this;
    for (QWidget* stop : tabStops_) {
        if (stop != &Leaving && !Leaving.isAncestorOf(stop) && stop->isEnabled() && stop->isVisibleTo(this)) {
            next = stop;
            break;
        }
    }
    if (!QAccessible::isActive() || !Announcer::SpokenInOrderWithFocus()) {
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A screen reader speaks a focus move as it comes; made at once, the move would put the place
    // the focus lands on before the answer to what the user did ("Prüfen": the scroll bar before
    // the verdict). The focus leaves now, so that the toolkit passes it nowhere else, and lands
    // once the answer has been announced; unless the user or the program has put it somewhere by
    // then.
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && focus->window() == this) {
        focus->clearFocus();
    }
    Announcer::AfterAnnouncements(*this, [this, target = QPointer<QWidget>(next)] {
        if (QApplication::focusWidget() == nullptr && target != nullptr && target->isEnabled() &&
            target->isVisibleTo(this)) {
            target->setFocus(Qt::OtherFocusReason);
        }
    });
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

void FormWidget::Press(TBitBtn& Button) {
    if (Button.Enabled() || !Button.Visible()) {
        Button.Click();
        return;
    }
    // A disabled button does nothing, which a user who cannot see its grey would not know.
    QString text =
        ReadMnemonic(WidgetOf<GlyphButton>(Button)->text()).Shown + QStringLiteral(" nicht verfügbar.");
    if (!Button.DisabledHint().empty()) {
        text += u' ' + ToQString(Button.DisabledHint());
    }
    Announcer::Tell(*this, text);
}

bool FormWidget::RouteKey(const QKeyEvent& key, QWidget* focus) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        if (auto* focusedButton = dynamic_cast<GlyphButton*>(focus)) {
            focusedButton->Owner().Click();
        } else if (TBitBtn* defaultButton = DefaultButton(controls_)) {
            Press(*defaultButton);
        }
        return true;
    }
    // Ctrl+Q, the key with which GNOME, Plasma and the other desktops quit a program, closes the
    // window as "Schließen" does. Named here rather than asked of the platform theme, whose table
    // binds it only under some themes' keyboard schemes.
    if (key.key() == Qt::Key_Q && modifiers == Qt::ControlModifier) {
        close();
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
            Press(*button);
            return true;
        }
    }
    return false;
}
