#pragma once

#include "AccessibleRole.h"

#include <QWidget>
#include <functional>
#include <vector>

class TBitBtn;
class TComponent;
class QKeyEvent;

// The top-level window behind TForm. It routes the keyboard as a dialog does, which a plain window
// does not: Enter clicks the focused button, or else the default button while it is enabled; an
// accelerator letter clicks its button at once (with Alt, or alone where the focus takes no typing);
// Escape does nothing; Ctrl+Q, the desktops' quit key, closes the window. The buttons are those that
// Controls owns, the form.
class FormWidget : public QWidget, public AccessibleRole {
public:
    explicit FormWidget(const TComponent& Controls) : controls_(Controls) {}

    // Called when the window's size has changed.
    void OnResized(std::function<void()> Resized) { resized_ = std::move(Resized); }
    // Called when the desktop's palette has changed, once the toolkit has passed it on to every widget.
    void OnPaletteChanged(std::function<void()> Changed) { paletteChanged_ = std::move(Changed); }

    // Watches the keys of the window and of every control on it; called once the controls exist.
    void WatchKeys();
    // The window's tab stops in their order, first to last.
    void SetTabStops(std::vector<QWidget*> Stops) { tabStops_ = std::move(Stops); }
    // Gives the focus to the first tab stop that can take it, other than Leaving and what lies in
    // it; the window itself takes it when there is none.
    void FocusFirstTabStopBut(const QWidget& Leaving);

    // To the toolkit a plain widget, which it reports as a filler; it is the application's one window.
    QAccessible::Role Role() const override { return QAccessible::Window; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool RouteKey(const QKeyEvent& key, QWidget* focus);
    // Clicks the button for its key; a disabled one has a screen reader say that it is unavailable.
    void Press(TBitBtn& Button);
    const TComponent& controls_;
    std::vector<QWidget*> tabStops_;
    std::function<void()> resized_;
    std::function<void()> paletteChanged_;
};
