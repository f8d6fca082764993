#include "PagingScrollBar.h"

#include "FocusRing.h"
#include "StyleFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>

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
    // The focus shows however it came: a style that marks only a focus the keyboard moved would
    // leave the bar unmarked when the window opens with the focus on it.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            QStyleOptionSlider focused(*qstyleoption_cast<const QStyleOptionSlider*>(option));
            focused.state |= State_KeyboardFocusChange;
            QProxyStyle::drawComplexControl(control, &focused, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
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
    // Tab gives the focus; a click gives it in mousePressEvent, after its step. The toolkit would
    // give it before the press arrives.
    setFocusPolicy(Qt::TabFocus);
    setStyle(SharedPagingStyle());
}

void PagingScrollBar::mousePressEvent(QMouseEvent* event) {
    QScrollBar::mousePressEvent(event);
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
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
    // Where the style marks the focus itself, its mark is the one; a second would only confuse.
    // A high-contrast ring is drawn in any style.
    QStyle* desktopStyle = static_cast<QProxyStyle*>(style())->baseStyle();
    if (hasFocus() && (HighContrastFocusRing(palette()) || !StyleMarksScrollBarFocus(*desktopStyle, *this))) {
        // On the bar's outermost pixels: the ring then stands between the bar and the window around
        // it, and takes nothing of the thumb or the arrows.
        QPainter painter(this);
        PaintFocusRing(painter, rect(), palette().color(QPalette::Window), palette());
    }
}
