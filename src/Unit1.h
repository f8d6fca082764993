#pragma once

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "StaticText.h"
#include "StatusBar.h"

#include <cstdint>

// The main window: the number is chosen with the scroll bar, "Prüfen" checks it, "Wiederholen" starts
// over. The controls are built from the window's description, which also binds the handlers.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);

    TPanel* Panel1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TEdit* Edit1 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TStaticText* StaticText4 = nullptr;

    void ScrollBar1Change(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

protected:
    // The fields and handlers above, by the names that the description gives them.
    static const TPublishedClass<TForm1> Published;

    // A form without controls, for tests that build it from descriptions of their own.
    struct TWithoutControls {};
    TForm1(TComponent* Owner, TWithoutControls) : TForm(Owner) {}
};

extern TForm1* Form1;

// The number that the check examines, and the number of divisions of the last check.
extern std::uint16_t CurrentNumber;
extern std::uint16_t DivisionCount;
