#include "Utf8CharacterType.h"

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <langinfo.h>

namespace {

bool CharacterTypeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
}

} // namespace

void UseUtf8CharacterType() {
    if (CharacterTypeIsUtf8()) {
        return;
    }
    // The language-neutral UTF-8 locale; glibc has had it for years, and Debian always installs it.
    for (const char* name : {"C.UTF-8", "C.utf8"}) {
        if (std::setlocale(LC_CTYPE, name) != nullptr) {
            return;
        }
    }
}
