#pragma once

#include "Graphics.h"

#include <QColor>

// The colour that a TColor stands for on this desktop now.
QColor Resolve(TColor Color);
