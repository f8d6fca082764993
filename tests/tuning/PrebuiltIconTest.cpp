// The window icon as the build made its pixels: the classic drawing first, every size once the
// window has been painted, and where the pixels are missing a null icon and a word in the tuning's
// logging category. That each size is exactly its drawing is tested for either build in
// tests/window/WindowIconTest.cpp.

#include "PrebuiltIcon.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window starts with the classic drawing alone; the other sizes come once it has been painted.
TEST(PrebuiltIcon, StartsWithTheClassicDrawingAndAddsTheSizesAfterTheFirstPaint) {
    ASSERT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QWidget window;
    window.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 1) << "nothing before the paint";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 100 && QApplication::windowIcon().availableSizes().size() == 1; ++i) {
        QTest::qWait(10);
    }
    EXPECT_EQ(QApplication::windowIcon().availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                            QSize(128, 128), QSize(256, 256)}));
}

// Messages of the category primzahl.tuning, collected while this lives: with the category switched
// on, or as it is by default.
class TuningMessages {
public:
    explicit TuningMessages(bool SwitchedOn) {
        Seen().clear();
        if (SwitchedOn) {
            QLoggingCategory::setFilterRules(QStringLiteral("primzahl.tuning.info=true"));
        }
        previous_ = qInstallMessageHandler(&Collect);
    }
    ~TuningMessages() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    TuningMessages(const TuningMessages&) = delete;
    TuningMessages& operator=(const TuningMessages&) = delete;
    static QStringList& Seen() {
        static QStringList seen;
        return seen;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext& Context, const QString& Message) {
        if (QLatin1String(Context.category) == QLatin1String("primzahl.tuning")) {
            Seen().append(Message);
        }
    }
    QtMessageHandler previous_ = nullptr;
};

// An icon the build did not turn into pixels is no icon here, and the start takes the plain way;
// the category says which.
TEST(PrebuiltIcon, IsNullAndSaysSoWhereTheResourceIsMissing) {
    {
        const TuningMessages byDefault(false);
        EXPECT_TRUE(PrebuiltIcon(QStringLiteral("Fehlt"), true).isNull());
        EXPECT_TRUE(TuningMessages::Seen().isEmpty()) << "the category is off by default";
    }
    const TuningMessages switchedOn(true);
    EXPECT_TRUE(PrebuiltIcon(QStringLiteral("Fehlt"), true).isNull());
    ASSERT_EQ(TuningMessages::Seen().size(), 1);
    EXPECT_TRUE(TuningMessages::Seen().front().contains(u":/icons/Fehlt/32.argb"))
        << TuningMessages::Seen().front().toStdString();
}

} // namespace
