#pragma once

#include "AccessibleRole.h"

#include <QWidget>
#include <functional>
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
    // The height the bar needs so that its fields show their texts whole in the bar's font.
    int NeededHeight() const;
    // The width the bar needs so that every field shows its text whole, each at least at its set width
    // where the text is shorter, the last one beside the size grip: where the window is that wide, no
    // field is squeezed.
    int NeededWidth() const;
    // Called when that height or width may have changed (the bar's font or a text changed).
    void OnNeededHeightChanged(std::function<void()> Changed) { neededHeightChanged_ = std::move(Changed); }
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
    void changeEvent(QEvent* event) override;

private:
    // The fields stand this far below the bar's top edge and this far apart.
    static constexpr int FieldTop = 2;
    static constexpr int FieldGap = 2;
    struct Field {
        QLabel* Label;
        int Width;
    };
    std::vector<Field> panels_;
    QSizeGrip* grip_;
    std::function<void()> neededHeightChanged_;
};
