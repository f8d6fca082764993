#include "FontconfigLoad.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <malloc.h>
#include <system_error>

namespace {

// Whether the toolkit will take a startup token from the environment while it starts.
bool ToolkitTakesStartupToken() {
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr || std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

} // namespace

FontconfigLoad::FontconfigLoad() {
    if (ToolkitTakesStartupToken()) {
        return;
    }
    // The toolkit sets the process's locale while it starts, and fontconfig reads numbers by the
    // locale: the loading thread reads in a locale of its own, the neutral one. fontconfig reads its
    // numbers to the same values in every locale.
    const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    if (neutral == nullptr) {
        return;
    }
    // One heap for every thread: the configuration is kept for the whole run, and in a heap of the
    // loading thread's own it would take pages of its own. The toolkit's few threads allocate little.
    mallopt(M_ARENA_MAX, 1);
    try {
        thread_ = std::thread([neutral] {
            uselocale(neutral);
            FcInit();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(neutral);
        });
    } catch (const std::system_error&) {
        freelocale(neutral); // no thread: fontconfig loads on first use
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
