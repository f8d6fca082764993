// Feeds arbitrary bytes down the whole road from text to live controls: the reader and the builder,
// on the program's main window class with its own published fields and handlers, so that the real
// description builds in full and its mutations reach every property rule. Every input must
// either build, with every published field bound, or end in one EDescriptionError of the form
// "file:line:column: message" that points into the text, with the form left without controls.

#include "Application.h"
#include "DescriptionError.h"
#include "FormDescription.h"
#include "TextBounds.h"
#include "Unit1.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view FileName = "fuzz.form";

// The program's own window class, with its own published fields and handlers, built from the fuzzed
// text instead of the embedded description.
class FuzzForm : public TForm1 {
public:
    FuzzForm() : TForm1(nullptr, TWithoutControls{}) {}

    // Loads the text through the form's own publication, noting each field that the builder binds:
    // the builder's own check that every field is bound is what this watches.
    void Load(std::string_view Text) {
        TPublication publication = Published.For(*this);
        fieldCount_ = publication.Fields.size();
        bound_.clear();
        for (TFieldBinding& field : publication.Fields) {
            field.Bind = [this, name = field.Name, bind = std::move(field.Bind)](TComponent& control) {
                const bool bound = bind(control);
                if (bound) {
                    bound_.insert(name);
                }
                return bound;
            };
        }
        LoadDescriptionText(*this, FileName, Text, publication);
    }
    bool EveryFieldBound() const { return bound_.size() == fieldCount_; }

private:
    std::set<std::string_view> bound_;
    std::size_t fieldCount_ = 0;
};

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
// builds on the form: were it to stop at a fault, so would every input grown from it, and the run
// would test far less than it claims.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize();
    std::ifstream file(PRIMZAHL_WINDOW_DESCRIPTION, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file || text.empty()) {
        Fail("die Beschreibung des Fensters ist nicht lesbar: " PRIMZAHL_WINDOW_DESCRIPTION);
    }
    try {
        FuzzForm form;
        form.Load(text);
        if (!form.EveryFieldBound()) {
            Fail("die Beschreibung des Fensters bindet nicht jedes Feld");
        }
    } catch (const EDescriptionError& error) {
        Fail(std::string("die Beschreibung des Fensters baut nicht auf ihrem Formular auf: ") + error.what());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzForm form;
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
