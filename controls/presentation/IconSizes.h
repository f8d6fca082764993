#pragma once

class QString;
class QWidget;

// The application icon at every size that the program's resources hold besides the classic one:
// files named "<Folder>/<size>.blocks", e.g. ":/MAINICON/48.blocks", each the pixels of the window's icon
// property in blocks of eight (see IconBlocks.h), as controls/tools/IconPixels.cpp writes them at build
// time. They stay where they lie and are decoded only a piece at a time when they are handed on: on
// X11 into the window's icon property, which the library writes itself, elsewhere to the toolkit
// when it asks. They are added once the window has been painted for the first time; the desktop's
// task bar and switcher then take the sharp sizes from the property.
void AddIconSizesAfterFirstPaint(QWidget& Window, const QString& Folder);
