/*
 * Lets the user choose a number and check whether it is prime. A scroll bar change copies the
 * position to CurrentNumber and the edit field; the check reads CurrentNumber, not the field, and
 * shows the verdict and the division count. The check disables its own button, and the reset
 * enables it again, so each further check needs a reset first.
 */
#include "Unit1.h"

#include "FormDescription.h"
#include "TrialDivision.h"

#include <string>

TForm1* Form1 = nullptr;
std::uint16_t CurrentNumber = 0;
std::uint16_t DivisionCount = 0;

const TPublishedClass<TForm1> TForm1::Published{
    "TForm1",
    {
        {"Panel1", &TForm1::Panel1},
        {"GroupBox1", &TForm1::GroupBox1},
        {"ScrollBar1", &TForm1::ScrollBar1},
        {"StaticText1", &TForm1::StaticText1},
        {"StaticText2", &TForm1::StaticText2},
        {"Edit1", &TForm1::Edit1},
        {"StaticText3", &TForm1::StaticText3},
        {"BitBtn1", &TForm1::BitBtn1},
        {"BitBtn2", &TForm1::BitBtn2},
        {"BitBtn3", &TForm1::BitBtn3},
        {"GroupBox2", &TForm1::GroupBox2},
        {"Label1", &TForm1::Label1},
        {"StatusBar1", &TForm1::StatusBar1},
        {"Label2", &TForm1::Label2},
        {"Label3", &TForm1::Label3},
        {"StaticText4", &TForm1::StaticText4},
    },
    {
        {"ScrollBar1Change", &TForm1::ScrollBar1Change},
        {"BitBtn1Click", &TForm1::BitBtn1Click},
        {"BitBtn2Click", &TForm1::BitBtn2Click},
    },
};

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    // Must come before the handler call below, which uses the control pointers that are null until
    // the description has been loaded.
    LoadDescription(*this, "Unit1.form", Published.For(*this));
    // The description leaves the scroll bar at 4 while the field says 3 and nothing has read the
    // number yet; a check at that point would examine 0. The window therefore opens in exactly the
    // state that "Wiederholen" gives, reached by the same path.
    BitBtn2Click(BitBtn2);
}

void TForm1::ScrollBar1Change(TObject*) {
    CurrentNumber = static_cast<std::uint16_t>(ScrollBar1->Position());
    Edit1->SetText(std::to_string(CurrentNumber));
}

void TForm1::BitBtn1Click(TObject*) {
    BitBtn1->SetEnabled(false);
    // For 9, the divisors 2 to 8 are tried, so DivisionCount becomes 7 and IsPrime false.
    const bool IsPrime = TrialDivision(CurrentNumber, DivisionCount);
    const TColor verdictColor = IsPrime ? clGreen : clRed;
    Label1->SetCaption(IsPrime ? "JA" : "NEIN");
    Label2->SetCaption(std::to_string(CurrentNumber));
    Label3->SetCaption(IsPrime ? "ist eine Primzahl" : "ist keine Primzahl");
    for (TLabel* label : {Label1, Label2, Label3}) {
        label->Font().SetColor(verdictColor);
        label->SetVisible(true);
    }
    StatusBar1->Panels()[1].SetText(std::to_string(DivisionCount));
}

void TForm1::BitBtn2Click(TObject*) {
    Edit1->SetText("3");
    // Moving the bar from another value raises OnChange, and ScrollBar1Change then sets
    // CurrentNumber to 3. A bar already at 3 raises nothing, and CurrentNumber keeps the 3 from
    // the earlier change.
    ScrollBar1->SetPosition(3);
    for (TLabel* label : {Label1, Label2, Label3}) {
        label->SetVisible(false);
    }
    BitBtn1->SetEnabled(true);
    StatusBar1->Panels()[1].SetText("?");
}
