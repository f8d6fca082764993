#pragma once

class QString;
class QWidget;

// The application icon at every size that the program's file holds besides the classic one: sections
// named ".icon.<Name>.<size>", e.g. ".icon.MAINICON.48", that no segment loads, each the pixels of the
// window's icon property in blocks of eight (see IconBlocks.h), as controls/tools/IconPixels.cpp
// writes them at build time. They stay in the file and are read and decoded only a piece at a time
// when they are handed on: on X11 into the window's icon property, which the library writes itself,
// elsewhere to the toolkit when it asks. Loaded with the program, they would be resident from its
// start, as every page of it is. They are added once the window has been painted for the first time;
// the desktop's task bar and switcher then take the sharp sizes from the property.
void AddIconSizesAfterFirstPaint(QWidget& Window, const QString& Name);
