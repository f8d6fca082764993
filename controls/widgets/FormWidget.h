#pragma once

#include <QWidget>

class TForm;
class QKeyEvent;

// The top-level window behind TForm. It routes the keyboard as a dialog does, which a plain window
// does not: Enter clicks the focused button, or else the default button while it is enabled; an
// accelerator letter clicks its button at once (with Alt, or alone where the focus takes no typing);
// Escape does nothing. When the desktop's palette changes, the form's controls take its colours anew.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& Form) : form_(Form) {}

    // Watches the keys of the window and of every control on it; called once the controls exist.
    void WatchKeys();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool RouteKey(const QKeyEvent& key, QWidget* focus);
    TForm& form_;
};
