#pragma once

// Gives the library's widgets the roles a screen reader needs where the toolkit's own are wrong:
// the form's window is a window, a plain frame (a panel) is a container and not a window, the
// status bar is a status bar, an announcer is a notification; and the bridge's warnings about
// queries it cannot answer stay off the terminal (BridgeWarnings.h). Call once the toolkit's
// application object exists: factories installed before it are overridden by the toolkit's own.
void InstallAccessibleRoles();
