#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QSizeGrip;

// The widget behind TStatusBar: sunken or raised fields side by side from the left edge, each at its
// set width or wider where its text needs it, and a size grip in the right corner.
class StatusBarWidget : public QWidget {
public:
    StatusBarWidget();

    QLabel& AddPanel();
    void SetPanelWidth(const QLabel& Label, int Width);
    void SetSizeGrip(bool Shown);
    bool HasSizeGrip() const;
    // Places the fields anew; called whenever a text, a width or the bar's size changes.
    void Arrange();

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
