#pragma once

// Follows the desktop's preferences for dark windows (the settings portal's colour scheme, as the
// toolkit reports it) and for high contrast (the portal's contrast, see DesktopAppearance.h) where
// the desktop's platform theme still hands over a palette without them: the application then takes
// a dark or a high-contrast palette of its own. Where the desktop prefers nothing, or its palette
// already is dark or of high contrast, nothing changes. A change of either preference while the
// program runs is followed too, as is a change of the desktop's accent colour. Call once, after the
// application object exists and before any window. A toolkit older than 6.5 reports no preference
// for dark; there only the contrast is followed.
void FollowDesktopColorScheme();
