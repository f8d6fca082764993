#pragma once

class QWidget;

// The application icon at every size that the program's resources hold besides the classic one:
// files named ":/MAINICON/<size>.argb", each the pixels in the form of the window's icon property
// (width, height, then one ARGB word per pixel, not premultiplied), as controls/tools/IconPixels.cpp
// writes them at build time. They are wrapped where they lie, not decoded; handing them to the
// desktop still copies every size into the icon property, so they are added once the window has been
// painted for the first time. The desktop's task bar and switcher then take the sharp sizes from it.
void AddIconSizesAfterFirstPaint(QWidget& Window);
