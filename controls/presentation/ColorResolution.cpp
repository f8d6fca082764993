#include "ColorResolution.h"

#include <QApplication>
#include <QPalette>

QColor Resolve(TColor Color) {
    if (!Color.IsSystem()) {
        return QColor(Color.Red(), Color.Green(), Color.Blue());
    }
    const QPalette palette = QApplication::palette();
    switch (Color.SystemColor()) {
    case TSystemColor::ButtonFace:
        // The face of the window and its panels: the colour the desktop gives windows and dialogs.
        // Some styles (Breeze) paint buttons lighter than windows; the window takes the windows'.
        return palette.color(QPalette::Window);
    case TSystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    }
    return palette.color(QPalette::WindowText);
}
