// The window under fontconfig configurations other than the machine's: each row's configuration,
// fontconfig/<row>.conf, is given as FONTCONFIG_FILE before the process starts and changes what a
// family name stands for. The window follows it exactly as the toolkit would for the family names
// of its description.

#include "DesignFonts.h"
#include "MainWindowFixture.h"

#include <QFileInfo>
#include <cstdlib>

namespace {

struct Row {
    const char* configuration;
    QString sans;
    QString serif;
};

const std::vector<Row> Rows = {
    // A user's preference for Times New Roman reaches the banner and the verdict.
    {"times-new-roman-to-dejavu-serif", "Liberation Sans", "DejaVu Serif"},
    // fontconfig's choice for MS Sans Serif comes after the program's own substitute, as in the toolkit.
    {"ms-sans-serif-to-dejavu-sans-mono", "Liberation Sans", "Liberation Serif"},
    // Without the substitute installed, fontconfig's choice for MS Sans Serif is taken.
    {"without-liberation-sans", "DejaVu Sans", "Liberation Serif"},
};

const Row* ThisRow() {
    const char* file = std::getenv("FONTCONFIG_FILE");
    if (file == nullptr) {
        return nullptr;
    }
    const QString name = QFileInfo(QString::fromLocal8Bit(file)).completeBaseName();
    for (const Row& row : Rows) {
        if (name == row.configuration) {
            return &row;
        }
    }
    return nullptr;
}

TEST_F(MainWindowTest, WindowShowsTheFamiliesTheConfigurationGivesItsFamilyNames) {
    const Row* row = ThisRow();
    ASSERT_NE(row, nullptr) << "FONTCONFIG_FILE must name one of the rows' configurations";
    for (const DesignFont& font : DesignFonts) {
        SCOPED_TRACE(font.control);
        auto* control = dynamic_cast<TControl*>(Form().FindComponent(font.control));
        ASSERT_NE(control, nullptr);
        const QFont shown = WidgetOf(*control)->font();
        EXPECT_EQ(QFontInfo(shown).family(), font.serif ? row->serif : row->sans);
        EXPECT_EQ(QFontInfo(shown).family(), ToolkitFamily(font.name, shown));
    }
}

} // namespace
