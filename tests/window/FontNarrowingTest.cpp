// The toolkit registers only the fonts the window shows, fontconfig keeps knowing every font, and a
// text the registered fonts cannot all show gives the toolkit every font again.

#include "FontNarrowing.h"

#include "MainWindowFixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <fontconfig/fontconfig.h>

namespace {

// The first family name of every font fontconfig lists.
QSet<QString> FontconfigFamilies() {
    QSet<QString> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            families.insert(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

int Registered(const QSet<QString>& Families) {
    int registered = 0;
    for (const QString& family : Families) {
        registered += QFontDatabase::hasFamily(family) ? 1 : 0;
    }
    return registered;
}

TEST_F(MainWindowTest, ToolkitHoldsTheShownFontsUntilATextNeedsAnother) {
    // Once the window is on the screen, fontconfig has every font again.
    QTest::qWait(50);
    const QSet<QString> installed = FontconfigFamilies();
    ASSERT_TRUE(FontsNarrowed()) << "the machine must have fonts the window does not show";
    EXPECT_LT(Registered(installed), installed.size());
    EXPECT_TRUE(QFontDatabase::hasFamily(QFontInfo(Field()->font()).family()));

    // No font the window shows has this character: the toolkit must be able to look for one.
    Form().Edit1->SetText("3 \u4e2d");
    EXPECT_FALSE(FontsNarrowed());
    EXPECT_EQ(Registered(installed), installed.size());
    EXPECT_EQ(FieldText(), QString::fromUtf8("3 \u4e2d"));
    // The way back leaves no application font behind, not even an emptied slot: with one, the
    // toolkit forgets its fonts again as it goes down, which crashes inside a process's exit
    // handlers. Asked to remove them all, the toolkit answers whether there were any.
    EXPECT_FALSE(QFontDatabase::removeAllApplicationFonts());
}

// What the toolkit chose for each widget's font: family, style, weight, slant, size and the advance
// of a text.
std::vector<std::string> ChosenFonts(QWidget* Window) {
    std::vector<std::string> chosen;
    QList<QWidget*> widgets = Window->findChildren<QWidget*>();
    widgets.prepend(Window);
    for (QWidget* widget : widgets) {
        const QFontInfo info(widget->font());
        chosen.push_back(
            QStringLiteral("%1: %2 %3 %4 %5 %6px %7")
                .arg(QString::fromUtf8(widget->metaObject()->className()), info.family(), info.styleName())
                .arg(info.weight())
                .arg(info.italic() ? QStringLiteral("kursiv") : QStringLiteral("aufrecht"))
                .arg(info.pixelSize())
                .arg(QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("Prüfen 32767")))
                .toStdString());
    }
    return chosen;
}

// Whether a family that the toolkit holds has fonts in a width other than the normal one.
bool HeldFamilyHasOtherWidths() {
    for (const QString& family : QFontDatabase::families()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcObjectSet* objects = FcObjectSetBuild(FC_WIDTH, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        bool other = false;
        for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
            int width = FC_WIDTH_NORMAL;
            FcPatternGetInteger(fonts->fonts[i], FC_WIDTH, 0, &width);
            other = other || width != FC_WIDTH_NORMAL;
        }
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        if (other) {
            return true;
        }
    }
    return false;
}

// Of a shown family with fonts in other widths, the toolkit holds only the normal width where that
// has every style: it chooses the same fonts as with every font of the family registered.
TEST_F(MainWindowTest, ToolkitChoosesTheSameFontsAsAmongAllFonts) {
    QTest::qWait(50);
    ASSERT_TRUE(FontsNarrowed()) << "the machine must have fonts the window does not show";
    if (!HeldFamilyHasOtherWidths()) {
        GTEST_SKIP() << "keine Familie des Fensters hat hier Schriften in anderen Breiten";
    }
    const std::vector<std::string> narrowed = ChosenFonts(Window());
    WidenFonts();
    ASSERT_FALSE(FontsNarrowed());
    EXPECT_EQ(narrowed, ChosenFonts(Window()));
}

TEST_F(MainWindowTest, TextsEveryShownFontHoldsKeepTheFontsNarrow) {
    Form().Edit1->SetText("Größer: 32767 – ÄÖÜ äöü ß");
    EXPECT_TRUE(FontsNarrowed());
}

} // namespace
