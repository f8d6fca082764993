// An exception that escapes a handler is shown in the application's error box, and the window goes on.

#include "Application.h"
#include "BitBtn.h"
#include "CheckedWidget.h"
#include "Form.h"
#include "FormDescription.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The form builds three buttons from a description text: one handler throws a standard exception,
// one throws a plain int and one only counts. The test puts a recorder in place of the error box,
// sends mouse clicks to the buttons' widgets, and then checks the recorded pairs of title and
// message and the counter.
class TFaultyForm : public TForm {
public:
    explicit TFaultyForm(TComponent* Owner) : TForm(Owner) {
        LoadDescriptionText(*this, "faulty.form",
                            "TFaultyForm Form {\n"
                            "  TBitBtn Throwing { Caption: \"Fehler\" OnClick: ThrowingClick }\n"
                            "  TBitBtn Odd { Top: 30 Caption: \"Seltsam\" OnClick: OddClick }\n"
                            "  TBitBtn Counting { Top: 60 Caption: \"Zählen\" OnClick: CountingClick }\n"
                            "}\n",
                            Published.For(*this));
    }
    // These null initialisers run before the constructor's body, so they cannot overwrite the
    // pointers that loading the description puts here.
    TBitBtn* Throwing = nullptr;
    TBitBtn* Odd = nullptr;
    TBitBtn* Counting = nullptr;
    int counted = 0;
    void ThrowingClick(TObject*) { throw std::runtime_error("Division durch null"); }
    // An int has no what(), so the box can only show a fixed text.
    void OddClick(TObject*) { throw 42; }
    void CountingClick(TObject*) { ++counted; }

    static const TPublishedClass<TFaultyForm> Published;
};

// The strings here match the names in the description text; a button or handler renamed there must
// be renamed here too.
const TPublishedClass<TFaultyForm> TFaultyForm::Published{
    "TFaultyForm",
    {{"Throwing", &TFaultyForm::Throwing}, {"Odd", &TFaultyForm::Odd}, {"Counting", &TFaultyForm::Counting}},
    {{"ThrowingClick", &TFaultyForm::ThrowingClick},
     {"OddClick", &TFaultyForm::OddClick},
     {"CountingClick", &TFaultyForm::CountingClick}},
};

TEST(Exceptions, EscapingAHandlerTheyAreShownInTheErrorBoxAndTheWindowGoesOn) {
    std::vector<std::pair<std::string, std::string>> boxes;
    Application->SetErrorBox(
        [&](const std::string& title, const std::string& message) { boxes.emplace_back(title, message); });
    TFaultyForm form(Application);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    const auto click = [](TBitBtn* button) {
        QTest::mouseClick(WidgetAs<QPushButton>(*button), Qt::LeftButton);
    };
    click(form.Throwing);
    click(form.Odd);
    // A repeated throw shows that the box still opens after an exception of unknown type; the
    // counting click comes last, after three exceptions.
    click(form.Throwing);
    click(form.Counting);
    // The recorder refers to the local boxes, so it is taken out before the assertion below, which
    // can leave the test early.
    Application->SetErrorBox(nullptr);

    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].first, Application->Title());
    EXPECT_EQ(boxes[0].first, "test_window") << "the name of the executable";
    EXPECT_EQ(boxes[0].second, "Division durch null");
    EXPECT_EQ(boxes[1].second, "Unbekannter Fehler in einer Ereignisbehandlung.");
    EXPECT_EQ(boxes[2].second, "Division durch null");
    EXPECT_EQ(form.counted, 1) << "the window still works";
    EXPECT_TRUE(WidgetOf(form)->isVisible());
}

} // namespace
