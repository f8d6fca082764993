// Where the desktop's style marks the focused button itself, that mark is the one the user sees:
// the library draws no ring of its own over it, the mark stands out at least 3:1 against the button's
// face, and the default button drops its own marking while another button has the focus, so that one
// button looks chosen, not two. Fusion marks a focused button like the default one, and keeps the
// library's ring. The marking style here stands in for Breeze: a frame in the highlight colour for the
// focus, a blue fill for the default button.

#include "StyleFocus.h"

#include "MainWindowFixture.h"
#include "Pixels.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

const QColor DefaultFill(0, 0, 255);

class MarkingStyle : public QProxyStyle {
public:
    MarkingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr) {
            return;
        }
        if (button->features & QStyleOptionButton::DefaultButton) {
            painter->fillRect(option->rect.adjusted(5, 5, -5, -5), DefaultFill);
        }
        if (option->state & State_HasFocus) {
            const QColor frame = option->palette.color(QPalette::Highlight);
            const QRect r = option->rect;
            painter->fillRect(r.left(), r.top(), r.width(), 2, frame);
            painter->fillRect(r.left(), r.bottom() - 1, r.width(), 2, frame);
            painter->fillRect(r.left(), r.top(), 2, r.height(), frame);
            painter->fillRect(r.right() - 1, r.top(), 2, r.height(), frame);
        }
    }
};

int Count(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour;
        }
    }
    return count;
}

class StyleFocus : public MainWindowTest {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        savedStyle_ = QApplication::style()->name();
        QPalette light = saved_;
        // A light highlight, as Breeze Light's, which alone would stand out less than 3:1.
        light.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        QApplication::setPalette(light);
        QApplication::setStyle(new MarkingStyle);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        form_.reset();
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(saved_);
    }
    QImage Look(const TBitBtn* button) { return Button(button)->grab().toImage(); }
    QPalette saved_;
    QString savedStyle_;
};

TEST_F(StyleFocus, TheStyleIsFoundToMarkTheFocusAndFusionIsNot) {
    EXPECT_TRUE(StyleMarksButtonFocus(*QApplication::style(), *Button(Form().BitBtn2)));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    EXPECT_FALSE(StyleMarksButtonFocus(*fusion, *Button(Form().BitBtn2)))
        << "Fusion's focused button looks like its default button";
}

TEST_F(StyleFocus, TheFocusedButtonShowsTheStylesMarkAloneStandingOutThreeToOne) {
    Press({Qt::Key_Tab, Qt::Key_Tab});
    ASSERT_EQ(Focus(), Button(Form().BitBtn2));
    const QImage focused = Look(Form().BitBtn2);
    const QColor face = Button(Form().BitBtn2)->palette().color(QPalette::Button);
    const QColor mark = focused.pixelColor(1, focused.height() / 2);
    EXPECT_GE(Contrast(mark, face), 3.0) << mark.name().toStdString() << " on " << face.name().toStdString();
    EXPECT_NEAR(mark.hslHue(), QColor(0x3d, 0xae, 0xe9).hslHue(), 3) << "the highlight's hue";
    // Where the library's ring would lie, two pixels inside the edge: not the ring's black.
    EXPECT_NE(focused.pixelColor(2, focused.height() / 2), QColor(Qt::black));
    EXPECT_NE(focused.pixelColor(focused.width() / 2, 2), QColor(Qt::black));
}

TEST_F(StyleFocus, TheDefaultButtonDropsItsMarkingWhileAnotherButtonHasTheFocus) {
    ASSERT_EQ(Focus(), Bar());
    EXPECT_GT(Count(Look(Form().BitBtn1), DefaultFill), 100) << "the default button, focus on the scroll bar";
    Press({Qt::Key_Tab, Qt::Key_Tab});
    ASSERT_EQ(Focus(), Button(Form().BitBtn2));
    EXPECT_EQ(Count(Look(Form().BitBtn1), DefaultFill), 0) << "one button looks chosen, not two";
    Press(Qt::Key_Return);
    EXPECT_EQ(Form().ScrollBar1->Position(), 3) << "Enter presses the focused button";
    Press(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), Button(Form().BitBtn1));
    EXPECT_GT(Count(Look(Form().BitBtn1), DefaultFill), 100) << "focused, it is the default button again";
}

} // namespace
