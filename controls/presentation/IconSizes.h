#pragma once

class QString;
class QWidget;

// The application icon at every size that the program's resources hold besides the classic one:
// files named "<Folder>/<size>.argb", e.g. ":/MAINICON/48.argb", each the pixels in the form of the
// window's icon property (width, height, then one ARGB word per pixel, not premultiplied), as
// controls/tools/IconPixels.cpp writes them at build time. They are wrapped where they lie, not
// decoded, and on X11 the window's icon property is written straight from them. They are added once
// the window has been painted for the first time; the desktop's task bar and switcher then take the
// sharp sizes from the property.
void AddIconSizesAfterFirstPaint(QWidget& Window, const QString& Folder);
