#pragma once

#include "AccessibleRole.h"

#include <QWidget>
#include <vector>

class QLabel;
class QSizeGrip;

// The widget behind TStatusBar: sunken or raised fields side by side from the left edge, each at its
// set width or wider where its text needs it, and a size grip in the right corner.
class StatusBarWidget : public QWidget, public AccessibleRole {
public:
    StatusBarWidget();

    // A new field at the right of the others, of the given width and frame style.
    QLabel& AddPanel(int Width, int FrameStyle);
    void SetPanelWidth(const QLabel& Label, int Width);
    void SetSizeGrip(bool Shown);
    bool HasSizeGrip() const;
    // Places the fields anew; called whenever a text, a width or the bar's size changes.
    void Arrange();
    // A field shows another text. The status bar is where a program reports what it did; a screen
    // reader is told the bar's whole line.
    void TextChanged();
    // The texts of the fields that show any, left to right, as one line.
    QString Line() const;

    // To the toolkit a plain widget, which it would report as a filler.
    QAccessible::Role Role() const override { return QAccessible::StatusBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Field {
        QLabel* Label;
        int Width;
    };
    std::vector<Field> panels_;
    QSizeGrip* grip_;
};
