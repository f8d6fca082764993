#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive technology learns of one of the library's push buttons: its caption without the
// accelerator mark as its name, its state (pressed, the window's default button, greyed), its press
// action, and as its key the accelerator of its caption and nothing else. The toolkit's own
// interface gives the default button the key "Enter", which is the window's key for that button,
// not one of the button's; screen readers read a button's key as its mnemonic and make a letter of
// it ("r"), which Alt does not press.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton& Button);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Action) override;
    QStringList keyBindingsForAction(const QString& Action) const override;

private:
    QAbstractButton& Button() const;
    // "Alt+W" for a caption with "&W", or empty when the caption marks no letter.
    QString Accelerator() const;
};
