"""Reads the running primzahl over AT-SPI, as assistive technology does, while keys are typed into
it: no object below the window may have the role of a window ("frame"), and each step's results
must appear as notifications that become showing with the whole sentence as their name.

    announcements.py            (DISPLAY names the server, the window has the keyboard focus)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 20.0  # upper bound of every wait; each ends as soon as what it waits for has come
SETTLE = 0.5  # after the last expected announcement, how long an unexpected one may still come

VERDICT = "NEIN 32767 ist keine Primzahl"

# Keys typed from the state the previous row left, and the notifications that must become showing
# after them, no more and no fewer. The window opens with the focus on the scroll bar at 3.
STEPS = [
    ("End Tab Return", [VERDICT, "Anzahl durchgeführter Divisionen: 32765"]),
    ("alt+w", ["Anzahl durchgeführter Divisionen: ?"]),
    # The check left the focus on the scroll bar, where the reset put it back to 3.
    ("Right Right Tab Return", ["JA 5 ist eine Primzahl", "Anzahl durchgeführter Divisionen: 3"]),
    # Enter does nothing while the verdict stands, so nothing new is announced.
    ("Return", []),
]

failures = []


def fail(message):
    failures.append(message)
    print("FEHLER: " + message, file=sys.stderr)


def application():
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "primzahl" and app.childCount > 0:
                return app
        time.sleep(0.1)
    print("FEHLER: primzahl erschien nicht auf dem Bus der Barrierefreiheit.", file=sys.stderr)
    sys.exit(1)


def descendants(obj, path=""):
    for index, child in enumerate(obj):
        if child is None:
            continue
        where = f"{path}/{index} {child.getRoleName()} '{child.name}'"
        yield child, where
        yield from descendants(child, where)


def check_no_frame_below(window, when):
    for obj, where in descendants(window):
        if obj.getRole() == pyatspi.ROLE_FRAME:
            fail(f"{when}: unter dem Fenster steht ein Objekt mit der Rolle eines Fensters: {where}")


def showing_notifications(window):
    return sorted(obj.name for obj, _ in descendants(window)
                  if obj.getRole() == pyatspi.ROLE_NOTIFICATION
                  and obj.getState().contains(pyatspi.STATE_SHOWING))


def run_step(keys, expected):
    """Types the keys and collects the notifications that become showing until the expected ones
    have all come and SETTLE seconds have passed without another, or WAIT seconds in all."""
    heard = []
    loop = GLib.MainLoop()
    last = [time.monotonic()]

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
            last[0] = time.monotonic()

    def type_keys():
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys.split()], check=True)
        last[0] = time.monotonic()
        return False

    start = time.monotonic()

    def check_done():
        now = time.monotonic()
        complete = all(heard.count(text) >= expected.count(text) for text in expected)
        if (complete and now - last[0] >= SETTLE) or now - start >= WAIT:
            loop.quit()
            return False
        return True

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.idle_add(type_keys)
    GLib.timeout_add(50, check_done)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    return heard


def main():
    app = application()
    window = app[0]
    if window.getRole() != pyatspi.ROLE_FRAME or window.name != "Prüfen einer Zahl auf Prim":
        fail(f"Das Fenster ist {window.getRoleName()} '{window.name}', erwartet frame "
             "'Prüfen einer Zahl auf Prim'.")
    check_no_frame_below(window, "beim Start")
    if showing_notifications(window):
        fail(f"Schon beim Start zu sehen: {showing_notifications(window)}")

    for keys, expected in STEPS:
        heard = run_step(keys, expected)
        print(f"{keys}: {heard}")
        if sorted(heard) != sorted(expected):
            fail(f"Nach {keys}: erschienen {heard}, erwartet {expected}.")
        if keys == "alt+w" and VERDICT in showing_notifications(window):
            fail("Nach dem Wiederholen ist das Urteil noch als Meldung zu sehen.")
    # After the last row the verdict and the count stand, the earlier ones are gone.
    check_no_frame_below(window, "mit Urteil")
    standing = showing_notifications(window)
    wanted = ["Anzahl durchgeführter Divisionen: 3", "JA 5 ist eine Primzahl"]
    if standing != wanted:
        fail(f"Am Ende zu sehen: {standing}, erwartet {wanted}.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
