#include "PagingScrollBar.h"

#include "FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace {

// Pins the trough click to paging in whatever style the desktop uses; some styles jump to the place
// clicked, with the left or the middle button.
class PagingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition ||
            hint == SH_ScrollBar_MiddleClickAbsolutePosition) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* SharedPagingStyle() {
    // One for all scroll bars; the application deletes it with itself.
    static QPointer<PagingStyle> style;
    if (style.isNull()) {
        style = new PagingStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

PagingScrollBar::PagingScrollBar() : QScrollBar(Qt::Horizontal) {
    setFocusPolicy(Qt::StrongFocus);
    setStyle(SharedPagingStyle());
}

void PagingScrollBar::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void PagingScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        // On the bar's outermost pixels: the ring then stands between the bar and the window around
        // it, and takes nothing of the thumb or the arrows.
        QPainter painter(this);
        PaintFocusRing(painter, rect(), palette().color(QPalette::Window));
    }
}
