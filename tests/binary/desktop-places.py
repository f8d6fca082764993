"""Prints where the running primzahl's controls stand, as assistive technology reads them over
AT-SPI: one line per object, "ROLE<TAB>NAME<TAB>X<TAB>Y<TAB>WIDTH<TAB>HEIGHT", relative to the
window's client area. The window itself comes first, as "window".

    desktop-places.py            (the accessibility bus runs, the program was started with
                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
"""
import sys
import time

import pyatspi

WAIT = 20.0


def application():
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "primzahl" and app.childCount > 0:
                return app
        time.sleep(0.1)
    print("FEHLER: primzahl erschien nicht auf dem Bus der Barrierefreiheit.", file=sys.stderr)
    sys.exit(1)


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def walk(obj):
    for child in obj:
        if child is not None:
            yield child
            yield from walk(child)


window = application()[0]
wx, wy, ww, wh = extents(window)
print(f"window\t{window.name}\t0\t0\t{ww}\t{wh}")
for obj in walk(window):
    x, y, w, h = extents(obj)
    print(f"{obj.getRoleName()}\t{obj.name}\t{x - wx}\t{y - wy}\t{w}\t{h}")
