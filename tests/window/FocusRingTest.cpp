// The keyboard focus can be seen: the scroll bar and each of the three buttons shows a steady ring
// while it has the focus and only then, in the light palette and in a dark one, at whatever scale
// the test runs (ctest runs it at 1 and at 2). Judged by the pixels the window shows.

#include "GlyphButton.h"
#include "MainWindowFixture.h"
#include "Pixels.h"

#include <set>

namespace {

// The pixels of a band along the inside of a rectangle's edge, depth pixels deep.
std::vector<QPoint> BandPixels(const QRect& outer, int depth) {
    std::vector<QPoint> pixels;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const bool inBand = x < outer.left() + depth || x > outer.right() - depth ||
                                y < outer.top() + depth || y > outer.bottom() - depth;
            if (inBand) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

struct Control {
    const char* name;
    QWidget* widget;
    int inset; // where the ring lies, in pixels inside the control's edge
};

class FocusRing : public MainWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        if (GetParam()) {
            QApplication::setPalette(DarkPalette());
        }
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        form_.reset();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

constexpr int Margin = 2; // pixels of the window grabbed around each control

TEST_P(FocusRing, EachControlShowsASteadyRingWhileItHasTheFocusAndOnlyThen) {
    const std::vector<Control> controls = {
        {"ScrollBar1", Bar(), 0},
        {"BitBtn1", Button(Form().BitBtn1), GlyphButton::FocusRingInset},
        {"BitBtn2", Button(Form().BitBtn2), GlyphButton::FocusRingInset},
        {"BitBtn3", Button(Form().BitBtn3), GlyphButton::FocusRingInset},
    };
    const int scale = static_cast<int>(Window()->devicePixelRatioF());
    ASSERT_GE(scale, 1);
    if (const QByteArray asked = qgetenv("QT_SCALE_FACTOR"); !asked.isEmpty()) {
        ASSERT_EQ(scale, asked.toInt()) << "drawn at the density the test was started for";
    }

    // Twice round the tab chain, every control grabbed after every step.
    std::vector<std::vector<QImage>> focused(controls.size()), unfocused(controls.size());
    for (int step = 1; step <= 2 * static_cast<int>(controls.size()); ++step) {
        Press(Qt::Key_Tab);
        QApplication::processEvents();
        const std::size_t owner = static_cast<std::size_t>(step) % controls.size();
        ASSERT_EQ(Focus(), controls[owner].widget) << "step " << step;
        for (std::size_t c = 0; c < controls.size(); ++c) {
            (c == owner ? focused : unfocused)[c].push_back(GrabWithMargin(controls[c].widget, Margin));
        }
    }

    // The default button's own marking lies in its frame, the outer two pixels; without the focus.
    std::set<QRgb> defaultMarking;
    const QWidget* defaultButton = Button(Form().BitBtn1);
    const QRect defaultFrame(Margin * scale, Margin * scale, defaultButton->width() * scale,
                             defaultButton->height() * scale);
    for (const QPoint p : BandPixels(defaultFrame, 2 * scale)) {
        defaultMarking.insert(unfocused[1].front().pixel(p));
    }

    for (std::size_t c = 0; c < controls.size(); ++c) {
        const Control& control = controls[c];
        SCOPED_TRACE(control.name);
        for (const QImage& image : unfocused[c]) {
            EXPECT_EQ(image, unfocused[c].front()) << "without the focus the control always looks the same";
        }
        for (const QImage& image : focused[c]) {
            EXPECT_EQ(image, focused[c].front()) << "the ring looks the same each time";
        }
        const QImage& with = focused[c].front();
        const QImage& without = unfocused[c].front();

        const QRect edge((Margin + control.inset) * scale, (Margin + control.inset) * scale,
                         (control.widget->width() - 2 * control.inset) * scale,
                         (control.widget->height() - 2 * control.inset) * scale);
        const std::vector<QPoint> ring = BandPixels(edge, scale);
        const QColor colour = QColor::fromRgb(with.pixel(ring.front()));
        int offColour = 0;
        int unchanged = 0;
        for (const QPoint p : ring) {
            offColour += with.pixel(p) != colour.rgb();
            unchanged += with.pixel(p) == without.pixel(p);
        }
        EXPECT_EQ(offColour, 0) << "a closed ring of one colour, " << scale << " device pixel(s) wide";
        EXPECT_EQ(unchanged, 0) << "every pixel of the ring appears with the focus";

        // Against every pixel that touches the ring, outside and inside.
        double least = 21;
        for (const QRect& neighbours :
             {edge.adjusted(-scale, -scale, scale, scale), edge.adjusted(scale, scale, -scale, -scale)}) {
            for (const QPoint p : BandPixels(neighbours, scale)) {
                least = std::min(least, Contrast(colour, QColor::fromRgb(with.pixel(p))));
            }
        }
        EXPECT_GE(least, 3.0) << "the ring (" << colour.name().toStdString() << ", " << ring.size()
                              << " pixels) stands out against what surrounds it";
        EXPECT_EQ(defaultMarking.count(colour.rgb()), 0u)
            << "the ring is no colour of the default button's frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusRing, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? "Dunkel" : "Hell";
                         });

} // namespace
