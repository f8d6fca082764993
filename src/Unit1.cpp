#include "Unit1.h"

#include "TrialDivision.h"

TForm1* Form1 = nullptr;
std::uint16_t CurrentNumber = 0;
std::uint16_t DivisionCount = 0;

namespace {

const TPublishedClass<TForm1> Published{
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

} // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { LoadDescription("Unit1.form", Published.For(*this)); }

void TForm1::ScrollBar1Change(TObject*) {}

void TForm1::BitBtn1Click(TObject*) {}

void TForm1::BitBtn2Click(TObject*) {}
