#pragma once

#include <QIcon>

// The 18 × 18 glyphs of the three buttons, drawn with QPainter so that no image file is needed.
namespace buttonglyphs {

QIcon check();  // a green tick
QIcon repeat(); // a blue circular arrow
QIcon close();  // an open door

} // namespace buttonglyphs
