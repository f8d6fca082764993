/*
 * Works out a button's accessible name and key from its caption at each query, so no copy can go
 * stale when the caption changes. Both caption helpers scan from the left and take "&&" as one
 * unit. The accelerator text serves text() and keyBindingsForAction() alike, which keeps the two
 * in agreement; what is not specific to a button goes to QAccessibleWidget.
 */
#include "AccessibleButton.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPushButton>

namespace {

// The caption as shown: "&" marks the letter after it, "&&" shows one "&".
QString WithoutMarks(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&A && B" gives "A & B": the mark is skipped and the character after it copied
        // unexamined. A lone "&" at the end marks nothing and stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// The first marked letter, or a null character.
QChar MarkedLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption[i + 1];
            }
            // Steps over the pair's second "&", which in "A&&B" would otherwise mark the "B".
            ++i;
        }
    }
    return {};
}

} // namespace

AccessibleButton::AccessibleButton(QAbstractButton& Button)
    : QAccessibleWidget(&Button, QAccessible::Button) {
}

QAbstractButton& AccessibleButton::Button() const {
    // The cast holds because the constructor accepts only a QAbstractButton.
    return static_cast<QAbstractButton&>(*widget());
}

QString AccessibleButton::Accelerator() const {
    const QChar letter = MarkedLetter(Button().text());
    if (letter.isNull()) {
        return {};
    }
    // A modifier without a key is rendered with its trailing plus, "Alt+", so the letter follows
    // directly.
    return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + letter.toUpper();
}

QString AccessibleButton::text(QAccessible::Text Kind) const {
    switch (Kind) {
    case QAccessible::Name:
        return Button().accessibleName().isEmpty() ? WithoutMarks(Button().text())
                                                   : Button().accessibleName();
    case QAccessible::Accelerator:
        return Accelerator();
    default:
        return QAccessibleWidget::text(Kind);
    }
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button().isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(&Button())) {
        state.defaultButton = push->isDefault();
    }
    return state;
}

QStringList AccessibleButton::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Button().isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void AccessibleButton::doAction(const QString& Action) {
    if (Action == pressAction()) {
        Button().click(); // does nothing while the button is disabled
        return;
    }
    QAccessibleWidget::doAction(Action);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& Action) const {
    if (Action == pressAction()) {
        const QString key = Accelerator();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    return QAccessibleWidget::keyBindingsForAction(Action);
}
