#pragma once

#include <QLoggingCategory>

// What the start-up tuning says when one of its pieces gives up, and why: then the start goes the
// plain way for that piece, and only the gain is lost. Off by default; shown with
// QT_LOGGING_RULES="primzahl.tuning.info=true".
Q_DECLARE_LOGGING_CATEGORY(TuningLog)
