#pragma once

#include <QString>
#include <fontconfig/fontconfig.h>
#include <vector>

// Every font fontconfig knows (the system's and the application's), by family: each font under
// every family name it carries, compared without regard to the case of ASCII letters, as the
// toolkit looks a family up. Read once per process, on first use, from fontconfig's current
// configuration, with all its fonts.
const std::vector<FcPattern*>& FontsOfFamily(const QString& Family);
