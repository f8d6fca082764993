#include "StyleFocus.h"

#include "ReadableColor.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <map>
#include <utility>

namespace {

// The focus as a style sees it when the user moved it with the keyboard, which is when styles show it.
constexpr QStyle::State Focused = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

// The control drawn on the window's colour, as it shows on the screen.
template <typename Draw>
QImage Drawn(const QSize& size, const QColor& window, Draw draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(window);
    QPainter painter(&image);
    draw(painter);
    return image;
}

constexpr int EnoughPixels = 20;

// Whether two looks of a control differ in more than a few pixels: a mark, in whatever colour.
bool Differ(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && ++differing >= EnoughPixels) {
                return true;
            }
        }
    }
    return false;
}

// Whether two looks of a control can be told apart at a glance: enough pixels differ by at least
// 3:1 in contrast, the least a mark that is not text must reach to be seen. A faint tint does not.
bool VisiblyDiffer(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) &&
                ContrastRatio(QColor::fromRgb(a.pixel(x, y)), QColor::fromRgb(b.pixel(x, y))) >= 3.0 &&
                ++differing >= EnoughPixels) {
                return true;
            }
        }
    }
    return false;
}

// One answer per style and kind of control. Drawn without a widget, so that no animation of a real
// widget's focus (Breeze fades it in) is caught half-way. A style that was deleted is forgotten: a new
// one may come to the same address.
enum class Kind { Button, ScrollBar };
struct Answer {
    QPointer<QStyle> style;
    bool marks;
};
std::map<std::pair<const QStyle*, Kind>, Answer>& Answers() {
    static std::map<std::pair<const QStyle*, Kind>, Answer> answers;
    return answers;
}

template <typename Find>
bool Remembered(QStyle& style, Kind kind, Find find) {
    const auto key = std::make_pair(&style, kind);
    if (const auto found = Answers().find(key); found != Answers().end() && found->second.style == &style) {
        return found->second.marks;
    }
    const bool marks = find();
    Answers()[key] = {QPointer<QStyle>(&style), marks};
    return marks;
}

} // namespace

bool StyleMarksButtonFocus(QStyle& Style, const QWidget& Button) {
    return Remembered(Style, Kind::Button, [&] {
        const auto button = [&](QStyle::State focus, bool isDefault) {
            QStyleOptionButton option;
            option.initFrom(&Button);
            option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active | focus;
            option.features = isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            option.rect = QRect(QPoint(0, 0), Button.size());
            return Drawn(Button.size(), option.palette.color(QPalette::Window), [&](QPainter& painter) {
                Style.drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
            });
        };
        const QImage focused = button(Focused, false);
        const QImage plain = button(QStyle::State_None, false);
        const QImage markedDefault = button(QStyle::State_None, true);
        const QImage focusedDefault = button(Focused, true);
        // A button's focus mark is drawn in the palette's highlight colour, which the button makes stand
        // out (see GlyphButton): a mark in any colour counts here. One that looks like the default
        // button's own marking does not: the default button would then show no focus at all.
        return Differ(focused, plain) && Differ(focused, markedDefault) &&
               Differ(focusedDefault, markedDefault);
    });
}

bool StyleMarksScrollBarFocus(QStyle& Style, const QScrollBar& Bar) {
    return Remembered(Style, Kind::ScrollBar, [&] {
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
            return Drawn(Bar.size(), option.palette.color(QPalette::Window), [&](QPainter& painter) {
                Style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, nullptr);
            });
        };
        return VisiblyDiffer(bar(Focused), bar(QStyle::State_None));
    });
}
