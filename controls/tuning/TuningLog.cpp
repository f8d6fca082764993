#include "TuningLog.h"

// Warnings and above only, unless the rules ask for more: the tuning reports at the info level.
Q_LOGGING_CATEGORY(TuningLog, "primzahl.tuning", QtWarningMsg)
