#pragma once

// Lets the whole window follow the desktop's text scaling as it follows a screen of higher
// resolution: places, sizes and font heights stay those of the design at 96 pixels per inch, and
// the toolkit draws them at the desktop's factor, so that the design's proportions hold.
//
// The factor is GNOME's `text-scaling-factor` (Large Text: 1.25, 1.5), read through the settings
// portal (org.gnome.desktop.interface), or on Plasma its font resolution, `forceFontDPI` in the
// `[General]` group of kdeglobals, over 96. The toolkit takes a global factor only from its
// documented variable QT_SCALE_FACTOR, and only as its application object starts; there is no call
// for it. So this sets that variable, multiplied into any factor the user set there, and only:
//   - before the toolkit starts and before any other thread of the process exists, as the C
//     library's setenv demands (the caller's duty);
//   - where the factor is not 1: at 1.0, and where the desktop says nothing, nothing changes;
//   - where the toolkit would not get it already: in an X11 session (XDG_SESSION_TYPE x11) GNOME's
//     and Plasma's settings daemons hand the text scaling to every X program as the X resource
//     Xft.dpi, which the toolkit follows by itself.
// The program starts no other program, so nothing inherits the variable.
//
// The portal is asked over a private D-Bus connection of libdbus, as the toolkit's own D-Bus layer
// needs the application object; it is closed again before this returns, and waits for at most a
// second. Only on GNOME may the question start the portal; elsewhere a portal that is not running
// is not asked.
void ScaleLikeDesktopText();

// The factor the desktop asks for, as ScaleLikeDesktopText reads it: 1 where it says nothing.
double DesktopTextScaleFactor();
