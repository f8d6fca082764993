// The window under fontconfig configurations other than the machine's: each configuration,
// fontconfig/<name>.conf, is given as FONTCONFIG_FILE before the process starts and changes what a
// family name stands for. The window follows it exactly as the toolkit would for the family names
// of its description. The configurations and the families each gives are listed once, in
// tests/window/CMakeLists.txt.

#include "DesignFonts.h"
#include "MainWindowFixture.h"

#include <cstdlib>

namespace {

// What this run's configuration makes of the description's two faces, as tests/window/CMakeLists.txt
// gives it beside the configuration.
QString Expected(const char* variable) {
    const char* family = std::getenv(variable);
    return family != nullptr ? QString::fromUtf8(family) : QString();
}

class EachDesignFont : public MainWindowTest, public ::testing::WithParamInterface<DesignFont> {};

TEST_P(EachDesignFont, ShowsTheFamilyTheConfigurationGivesItsName) {
    ASSERT_NE(std::getenv("FONTCONFIG_FILE"), nullptr) << "the run names its configuration";
    const QString sans = Expected("PRIMZAHL_EXPECTED_SANS");
    const QString serif = Expected("PRIMZAHL_EXPECTED_SERIF");
    ASSERT_FALSE(sans.isEmpty() || serif.isEmpty()) << "the run names the families it expects";
    const DesignFont& font = GetParam();
    auto* control = dynamic_cast<TControl*>(Form().FindComponent(font.control));
    ASSERT_NE(control, nullptr);
    const QFont shown = WidgetOf(*control)->font();
    EXPECT_EQ(QFontInfo(shown).family(), font.serif ? serif : sans);
    EXPECT_EQ(QFontInfo(shown).family(), ToolkitFamily(font.name, shown));
}

INSTANTIATE_TEST_SUITE_P(FontConfiguration, EachDesignFont, ::testing::ValuesIn(DesignFonts),
                         [](const ::testing::TestParamInfo<DesignFont>& row) {
                             return std::string(row.param.control);
                         });

} // namespace
