// The loading of fontconfig's configuration beside the toolkit's start. Each test runs in a process
// of its own (one per test, as CTest runs them), so that fontconfig is loaded for the first time
// there, from the configuration the test writes.
#include "FontconfigLoad.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <gtest/gtest.h>
#include <locale.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

// A configuration of one rule: the family "Prüfschrift" becomes DejaVu Sans at 13.5 pixels. Its
// number has a decimal point, read by the locale where fontconfig reads it.
class FontconfigLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("fontconfig-load-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "fonts.conf";
        std::ofstream(file_)
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig>\n"
               "  <cachedir>"
            << (folder_ / "cache").string()
            << "</cachedir>\n"
               "  <match target=\"pattern\">\n"
               "    <test name=\"family\"><string>Prüfschrift</string></test>\n"
               "    <edit name=\"family\" mode=\"assign\"><string>DejaVu Sans</string></edit>\n"
               "    <edit name=\"pixelsize\" mode=\"assign\"><double>13.5</double></edit>\n"
               "  </match>\n"
               "</fontconfig>\n";
        setenv("FONTCONFIG_FILE", file_.c_str(), 1);
    }

    // Takes the configuration's file away: what fontconfig loads from now on has no rule.
    void RemoveFile() { std::filesystem::remove(file_); }

    void TearDown() override {
        FcFini();
        std::filesystem::remove_all(folder_);
    }

    // What the configuration makes of the family "Prüfschrift": its family and pixel size.
    static std::pair<std::string, double> Substituted() {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Prüfschrift"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcChar8* family = nullptr;
        double size = 0;
        FcPatternGetString(pattern, FC_FAMILY, 0, &family);
        FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &size);
        std::pair<std::string, double> result{family != nullptr ? reinterpret_cast<const char*>(family) : "",
                                              size};
        FcPatternDestroy(pattern);
        return result;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(FontconfigLoadTest, LoadsTheConfigurationTheEnvironmentNamesOnAThreadOfItsOwn) {
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("XDG_ACTIVATION_TOKEN");
    FontconfigLoad load;
    EXPECT_TRUE(load.Started());
    load.Finish();
    // Loaded whole by then: the file is no longer read.
    RemoveFile();
    EXPECT_EQ(Substituted(), (std::pair<std::string, double>{"DejaVu Sans", 13.5}));
    // The thread's locale was its own: the caller's is still the process's.
    EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
}

// What the tuning's logging category says, switched on.
QStringList& Said() {
    static QStringList said;
    return said;
}

TEST_F(FontconfigLoadTest, LeavesTheLoadingToFirstUseWhileTheToolkitTakesAStartupTokenAndSaysWhy) {
    QLoggingCategory::setFilterRules(QStringLiteral("primzahl.tuning.info=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& Context, const QString& Message) {
            if (QLatin1String(Context.category) == QLatin1String("primzahl.tuning")) {
                Said().append(Message);
            }
        });
    for (const char* token : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        SCOPED_TRACE(token);
        Said().clear();
        unsetenv("DESKTOP_STARTUP_ID");
        unsetenv("XDG_ACTIVATION_TOKEN");
        setenv(token, "primzahl-test_TIME0", 1);
        FontconfigLoad load;
        EXPECT_FALSE(load.Started());
        load.Finish();
        ASSERT_EQ(Said().size(), 1);
        EXPECT_TRUE(Said().front().contains(QLatin1String(token))) << Said().front().toStdString();
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // Nothing was loaded yet: first use reads the configuration as it then is, here without the file.
    RemoveFile();
    EXPECT_NE(Substituted().first, "DejaVu Sans");
}

} // namespace
