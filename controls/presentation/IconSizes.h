#pragma once

class QWidget;

// The application icon at every size that the program's resources hold besides the classic one:
// PNG images named ":/MAINICON/<size>.png". Decoding them, the largest above all, costs more than
// everything else about the icon, so they are added once the window has been painted for the first
// time; the desktop's task bar and switcher then take the sharp sizes from the window's icon property.
void AddIconSizesAfterFirstPaint(QWidget& Window);
