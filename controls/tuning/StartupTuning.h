#pragma once

#include <QIcon>
#include <memory>

class QString;

// What makes the start cheaper without changing a pixel, in one place that the start calls:
//   - fontconfig's configuration loads on a thread of its own while the toolkit starts
//     (FontconfigLoad.h);
//   - the window icon comes as pixels the build made, instead of read from image files, and its
//     sizes besides the classic drawing follow once the window has been painted (PrebuiltIcon.h).
// A build with PRIMZAHL_STARTUP_TUNING=OFF has none of these: each call below then does nothing and
// the start goes its plain way, on plain toolkit and fontconfig calls. The benchmark compares both.
// Where a piece gives up, it says why in the logging category primzahl.tuning (TuningLog.h).
class StartupTuning {
public:
    // Made just before the toolkit starts.
    StartupTuning();
    ~StartupTuning();
    StartupTuning(const StartupTuning&) = delete;
    StartupTuning& operator=(const StartupTuning&) = delete;

    // Before the first call into fontconfig.
    void BeforeFontconfig();
    // The window icon the program starts with, or a null icon where the plain one is to be loaded.
    // Once the toolkit is running; where it gives an icon, the application's icon gets its other
    // sizes once the first window has been painted.
    QIcon StartIcon(const QString& Name);

private:
    struct Pieces;
    std::unique_ptr<Pieces> pieces_;
};
