#include "FontconfigLoad.h"

#include "TuningLog.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <system_error>

namespace {

// The startup token the toolkit will take from the environment while it starts, if any.
const char* StartupTokenVariable() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (std::getenv(name) != nullptr) {
            return name;
        }
    }
    return nullptr;
}

} // namespace

FontconfigLoad::FontconfigLoad() {
    if (const char* token = StartupTokenVariable()) {
        qCInfo(TuningLog,
               "fontconfig lädt beim ersten Gebrauch: %s ist gesetzt, und das Toolkit "
               "entfernt es beim Start aus der Umgebung, die fontconfig liest",
               token);
        return;
    }
    // The toolkit sets the process's locale while it starts, and fontconfig reads numbers by the
    // locale: the loading thread reads in a locale of its own, the neutral one. fontconfig reads its
    // numbers to the same values in every locale.
    const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    if (neutral == nullptr) {
        qCInfo(TuningLog, "fontconfig lädt beim ersten Gebrauch: keine eigene Locale für den Thread");
        return;
    }
    try {
        thread_ = std::thread([neutral] {
            uselocale(neutral);
            FcInit();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(neutral);
        });
    } catch (const std::system_error& error) {
        freelocale(neutral);
        qCInfo(TuningLog, "fontconfig lädt beim ersten Gebrauch: kein Thread (%s)", error.what());
    }
}

FontconfigLoad::~FontconfigLoad() {
    Finish();
}

void FontconfigLoad::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
