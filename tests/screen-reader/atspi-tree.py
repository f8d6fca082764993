"""Reads the running primzahl's tree over AT-SPI, as assistive technology does, and checks that it
holds the window and each of its controls with their names and roles.

    atspi-tree.py            (DISPLAY names the server, the program runs)
"""
import sys
import time

import pyatspi

WAIT = 20.0  # upper bound; ends as soon as the tree is there

TITLE = "Prüfen einer Zahl auf Prim"
# (role, name) of the controls a screen reader must find below the window.
EXPECTED = [
    (pyatspi.ROLE_SCROLL_BAR, "Zu prüfende Zahl"),
    (pyatspi.ROLE_PUSH_BUTTON, "Prüfen"),
    (pyatspi.ROLE_PUSH_BUTTON, "Wiederholen"),
    (pyatspi.ROLE_PUSH_BUTTON, "Schließen"),
]


def descendants(obj):
    for child in obj:
        if child is not None:
            yield child
            yield from descendants(child)


def found():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "primzahl":
            continue
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == TITLE:
                have = {(obj.getRole(), obj.name) for obj in descendants(window)}
                return [wanted for wanted in EXPECTED if wanted not in have]
    return None


deadline = time.monotonic() + WAIT
while True:
    missing = found()
    if missing == []:
        print("Über AT-SPI: das Fenster und jedes Steuerelement.")
        sys.exit(0)
    if time.monotonic() > deadline:
        break
    time.sleep(0.1)
if missing is None:
    print(f"FEHLER: kein Fenster \"{TITLE}\" von primzahl auf dem Bus der Barrierefreiheit.", file=sys.stderr)
else:
    print("FEHLER: es fehlen " + ", ".join(f"{pyatspi.Role(role)} '{name}'" for role, name in missing),
          file=sys.stderr)
sys.exit(1)
