/*
 * Finds out whether a style visibly marks keyboard focus on push buttons and scroll bars, by
 * having it paint the control into images with and without focus and comparing them. The first
 * widget asked about lends its size and settings to the drawing. The answer is then stored for the
 * style and the kind of control, and later calls return it without painting.
 */
#include "StyleFocus.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <map>
#include <utility>

namespace {

// The focus as a style sees it when the user moved it with the keyboard, which is when styles show it.
constexpr QStyle::State Focused = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

template <typename Draw>
QImage Drawn(const QSize& size, Draw draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill, two equal drawings could compare
    // as different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// One answer per style and kind of control. Drawn without a widget, so that no animation of a real
// widget's focus (Breeze fades it in) is caught half-way.
std::map<std::pair<const QStyle*, int>, bool>& Answers() {
    static std::map<std::pair<const QStyle*, int>, bool> answers;
    return answers;
}

} // namespace

bool StyleMarksButtonFocus(QStyle& Style, const QWidget& Button) {
    // The number keeps the kinds of control apart under one style: 0 for buttons, 1 for scroll
    // bars.
    const auto key = std::make_pair(&Style, 0);
    if (const auto found = Answers().find(key); found != Answers().end()) {
        return found->second;
    }
    const auto button = [&](QStyle::State focus, bool isDefault) {
        QStyleOptionButton option;
        option.initFrom(&Button);
        // Replaces the state that initFrom took from the widget, so that its real focus, hover or
        // disabled look cannot colour the comparison.
        option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active | focus;
        option.features = isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        option.rect = QRect(QPoint(0, 0), Button.size());
        return Drawn(Button.size(), [&](QPainter& painter) {
            Style.drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
        });
    };
    const QImage focused = button(Focused, false);
    const QImage plain = button(QStyle::State_None, false);
    const QImage markedDefault = button(QStyle::State_None, true);
    const QImage focusedDefault = button(Focused, true);
    // Focus must differ from the plain look and from the default button's look, and must also show
    // on a default button. A style that paints a focused button just like a default one gives
    // focused == markedDefault, hence false.
    const bool marks = focused != plain && focused != markedDefault && focusedDefault != markedDefault;
    Answers()[key] = marks;
    return marks;
}

bool StyleMarksScrollBarFocus(QStyle& Style, const QScrollBar& Bar) {
    const auto key = std::make_pair(&Style, 1);
    if (const auto found = Answers().find(key); found != Answers().end()) {
        return found->second;
    }
    const auto bar = [&](QStyle::State focus) {
        QStyleOptionSlider option;
        option.initFrom(&Bar);
        option.state = QStyle::State_Enabled | QStyle::State_Horizontal | QStyle::State_Active | focus;
        option.orientation = Qt::Horizontal;
        option.minimum = Bar.minimum();
        option.maximum = Bar.maximum();
        option.sliderPosition = Bar.value();
        option.sliderValue = Bar.value();
        option.singleStep = Bar.singleStep();
        option.pageStep = Bar.pageStep();
        option.subControls = QStyle::SC_All;
        option.rect = QRect(QPoint(0, 0), Bar.size());
        return Drawn(Bar.size(), [&](QPainter& painter) {
            Style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, nullptr);
        });
    };
    // A scroll bar has no default look to be confused with, so one comparison is enough.
    const bool marks = bar(Focused) != bar(QStyle::State_None);
    Answers()[key] = marks;
    return marks;
}
