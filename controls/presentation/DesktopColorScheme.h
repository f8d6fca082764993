#pragma once

// Follows the desktop's preference for dark windows (the settings portal's colour scheme, as the
// toolkit reports it) where the desktop's platform theme still hands over a light palette: the
// application then takes a dark palette of its own. Where the desktop prefers nothing, or its
// palette already is dark, nothing changes. A change of the preference while the program runs is
// followed too. Call once, after the application object exists and before any window. A toolkit
// older than 6.5 reports no preference; there this does nothing.
void FollowDesktopColorScheme();
