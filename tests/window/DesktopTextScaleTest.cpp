// The factor of the desktop's text scaling as the start reads it from Plasma's kdeglobals: its font
// resolution (forceFontDPI under [General]) over 96, and 1 wherever the file says nothing usable. One
// row per file.

#include "DesktopTextScale.h"

#include "RowName.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct KdeGlobals {
    std::string name;
    std::optional<std::string> file; // none: no kdeglobals at all
    double factor;
};

// GoogleTest finds this by argument lookup and lists a row by its name instead of dumping its
// bytes.
void PrintTo(const KdeGlobals& row, std::ostream* out) {
    *out << row.name;
}

// The factor is the resolution over 96, so 144 gives 1.5 and 120 gives 1.25, even with blanks
// around key and value. 9600 would give 100 and is expected to count as unusable, hence 1.
const std::vector<KdeGlobals> Files = {
    {"OhneDatei", std::nullopt, 1.0},
    {"OhneSchluessel", "[General]\nfont=Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\n", 1.0},
    {"Dpi144", "[General]\nforceFontDPI=144\n", 1.5},
    {"Dpi120MitLeerzeichen", "[KDE]\nwidgetStyle=Breeze\n\n[General]\n forceFontDPI = 120 \n", 1.25},
    {"Dpi96", "[General]\nforceFontDPI=96\n", 1.0},
    {"DpiNullHeisstAus", "[General]\nforceFontDPI=0\n", 1.0},
    {"InAndererGruppe", "[Colors:Window]\nforceFontDPI=144\n[General]\n", 1.0},
    {"Unsinnig", "[General]\nforceFontDPI=9600\n", 1.0},
};

class PlasmaFontResolution : public ::testing::TestWithParam<KdeGlobals> {
protected:
    void SetUp() override {
        // Saved before the assertion below: if that fails, the test body is skipped but TearDown
        // still runs and needs these values.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        ASSERT_TRUE(folder_.isValid());
        setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
        setenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            // A variable that was unset is removed again, not left behind as an empty one.
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    QTemporaryDir folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(PlasmaFontResolution, GivesTheFactorOverNinetySixDotsPerInch) {
    if (GetParam().file) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the factor is read.
        std::ofstream(folder_.filePath("kdeglobals").toStdString()) << *GetParam().file;
    }
    EXPECT_DOUBLE_EQ(DesktopTextScaleFactor(), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Files, PlasmaFontResolution, ::testing::ValuesIn(Files), RowName<KdeGlobals>);

} // namespace
