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
        return palette.color(QPalette::Button);
    case TSystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    }
    return palette.color(QPalette::WindowText);
}
