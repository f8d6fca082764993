// The start-up tuning's calls in a build without it (PRIMZAHL_STARTUP_TUNING=OFF): none does
// anything, and the start goes its plain way.
#include "StartupTuning.h"

#include <QString>

struct StartupTuning::Pieces {};

StartupTuning::StartupTuning() = default;
StartupTuning::~StartupTuning() = default;

void StartupTuning::BeforeFontconfig() {
}

QIcon StartupTuning::StartIcon(const QString&) {
    return {};
}
