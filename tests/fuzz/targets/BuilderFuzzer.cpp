// Feeds arbitrary bytes down the whole road from text to live controls: the reader and the builder,
// on a form that publishes the same fields and handlers as the program's main window, so that the
// real description builds in full and its mutations reach every property rule. Every input must
// either build, with every published field bound, or end in one EDescriptionError of the form
// "file:line:column: message" that points into the text, with the form left without controls.

#include "Application.h"
#include "BitBtn.h"
#include "DescriptionError.h"
#include "Edit.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "StaticText.h"
#include "StatusBar.h"
#include "TextBounds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view FileName = "fuzz.form";

class FuzzForm : public TForm {
public:
    explicit FuzzForm(TComponent* Owner) : TForm(Owner) {}

    void Load(std::string_view Text);
    bool EveryFieldBound() const;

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
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    // The builder only binds handlers; nothing here raises an event.
    void ScrollBar1Change(TObject*) {}
    void BitBtn1Click(TObject*) {}
    void BitBtn2Click(TObject*) {}
};

const TPublishedClass<FuzzForm> Published{"TForm1",
                                          {
                                              {"Panel1", &FuzzForm::Panel1},
                                              {"GroupBox1", &FuzzForm::GroupBox1},
                                              {"ScrollBar1", &FuzzForm::ScrollBar1},
                                              {"StaticText1", &FuzzForm::StaticText1},
                                              {"StaticText2", &FuzzForm::StaticText2},
                                              {"Edit1", &FuzzForm::Edit1},
                                              {"StaticText3", &FuzzForm::StaticText3},
                                              {"BitBtn1", &FuzzForm::BitBtn1},
                                              {"BitBtn2", &FuzzForm::BitBtn2},
                                              {"BitBtn3", &FuzzForm::BitBtn3},
                                              {"GroupBox2", &FuzzForm::GroupBox2},
                                              {"Label1", &FuzzForm::Label1},
                                              {"Label2", &FuzzForm::Label2},
                                              {"Label3", &FuzzForm::Label3},
                                              {"StaticText4", &FuzzForm::StaticText4},
                                              {"StatusBar1", &FuzzForm::StatusBar1},
                                          },
                                          {
                                              {"ScrollBar1Change", &FuzzForm::ScrollBar1Change},
                                              {"BitBtn1Click", &FuzzForm::BitBtn1Click},
                                              {"BitBtn2Click", &FuzzForm::BitBtn2Click},
                                          }};

void FuzzForm::Load(std::string_view Text) {
    LoadDescriptionText(FileName, Text, Published.For(*this));
}

bool FuzzForm::EveryFieldBound() const {
    const std::array<const TComponent*, 16> fields = {
        Panel1,  GroupBox1, ScrollBar1, StaticText1, StaticText2, Edit1,  StaticText3, BitBtn1,
        BitBtn2, BitBtn3,   GroupBox2,  Label1,      Label2,      Label3, StaticText4, StatusBar1,
    };
    return std::ranges::find(fields, nullptr) == fields.end();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", what.c_str());
    std::abort();
}

// Reads "fuzz.form:LINE:COLUMN: MESSAGE"; a message of any other shape is a fault of its own.
description::SourcePosition PlaceOf(std::string_view message) {
    const auto malformed = [&] {
        Fail("Fehlermeldung ohne Datei, Zeile und Spalte: " + std::string(message));
    };
    if (!message.starts_with(FileName) || message.size() <= FileName.size() ||
        message[FileName.size()] != ':') {
        malformed();
    }
    const char* at = message.data() + FileName.size() + 1;
    const char* const end = message.data() + message.size();
    description::SourcePosition place;
    auto line = std::from_chars(at, end, place.Line);
    if (line.ec != std::errc{} || line.ptr == end || *line.ptr != ':') {
        malformed();
    }
    auto column = std::from_chars(line.ptr + 1, end, place.Column);
    if (column.ec != std::errc{} || end - column.ptr < 3 || column.ptr[0] != ':' || column.ptr[1] != ' ') {
        malformed();
    }
    return place;
}

} // namespace

// Starts the toolkit once, on the offscreen platform, and makes sure that the real description still
// builds on the fuzz form: if the window gains a control that the form here does not publish, every
// input would stop at the first unknown field and the run would test far less than it claims.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize();
    std::ifstream file(PRIMZAHL_WINDOW_DESCRIPTION, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file || text.empty()) {
        Fail("die Beschreibung des Fensters ist nicht lesbar: " PRIMZAHL_WINDOW_DESCRIPTION);
    }
    try {
        FuzzForm form(nullptr);
        form.Load(text);
        if (!form.EveryFieldBound()) {
            Fail("die Beschreibung des Fensters bindet nicht jedes Feld");
        }
    } catch (const EDescriptionError& error) {
        Fail(std::string("die Beschreibung des Fensters baut nicht mehr auf dem Formular der Fuzz-Tests auf "
                         "(Felder und Handler dort an Unit1.h angleichen): ") +
             error.what());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzForm form(nullptr);
    try {
        form.Load(text);
    } catch (const EDescriptionError& error) {
        const std::string_view message = error.what();
        const description::SourcePosition place = PlaceOf(message);
        fuzzing::Bounds(text).Check(place, "Stelle eines Fehlers außerhalb des Textes");
        if (form.ComponentCount() != 0) {
            Fail("nach einem Fehler behält das Formular Steuerelemente: " + std::string(message));
        }
        return 0;
    }
    if (!form.EveryFieldBound()) {
        Fail("die Beschreibung baute, ließ aber ein veröffentlichtes Feld leer");
    }
    return 0;
}
