# The one application id of primzahl. The desktop entry, the AppStream metainfo and the icon are
# named after it, and the program hands it to the desktop (QGuiApplication::setDesktopFileName)
# so that the desktop can match the running window to its menu entry and icon.
# A plain file so that any directory can include it, whatever order the directories are added in.
set(PRIMZAHL_APP_ID org.primzahl.Primzahl)
