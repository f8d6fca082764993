"""Reads the running primzahl over AT-SPI, as assistive technology does, while keys are typed into
it: no object below the window may have the role of a window ("frame"), and each step's results
must be announced: with Qt 6.8 and later as one announcement event per step with the whole
sentences as its text, before Qt 6.8 as notifications that become showing with the whole sentence
as their name; and the check's verdict and the focus move it makes come in the order a reader of
that kind speaks best.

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
    # Enter does nothing while the verdict stands; what is announced is why.
    ("Return", ["Prüfen nicht verfügbar. Erst Wiederholen, Alt+W."]),
    # And each time the user asks again.
    ("Return", ["Prüfen nicht verfügbar. Erst Wiederholen, Alt+W."]),
]

# The step after which the check moves the focus off the disabled "Prüfen" to the scroll bar. Where
# a reader speaks announcements and focus moves in the order they come (the notifications before
# Qt 6.8), the verdict must come first; the announcement events of Qt 6.8 and later follow the move,
# as their readers take a focus move first anyway and break off what they are saying for it.
FOCUS_MOVE_STEP = 0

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


def announces(app):
    """Whether the program announces with the toolkit's announcement event (Qt 6.8 and later)
    rather than with notifications that become showing (before Qt 6.8)."""
    version = tuple(int(part) for part in app.toolkitVersion.split(".")[:2])
    return version >= (6, 8)


def run_step(keys, expected, by_event):
    """Types the keys and collects the notifications that become showing until the expected ones
    have all come and SETTLE seconds have passed without another, or WAIT seconds in all. Also
    returns the order of what was announced and of the objects that got the focus meanwhile."""
    heard = []
    order = []
    loop = GLib.MainLoop()
    last = [time.monotonic()]

    def on_focus(event):
        if event.detail1 == 1:
            order.append("focus:" + event.source.getRoleName())

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
            order.append("announced")
            last[0] = time.monotonic()

    def on_announcement(event):
        heard.append(str(event.any_data))
        order.append("announced")
        last[0] = time.monotonic()

    kind, listener = (("object:announcement", on_announcement) if by_event
                      else ("object:state-changed:showing", on_showing))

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

    pyatspi.Registry.registerEventListener(listener, kind)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.idle_add(type_keys)
    GLib.timeout_add(50, check_done)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listener, kind)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return heard, order


def main():
    app = application()
    window = app[0]
    if window.getRole() != pyatspi.ROLE_FRAME or window.name != "Prüfen einer Zahl auf Prim":
        fail(f"Das Fenster ist {window.getRoleName()} '{window.name}', erwartet frame "
             "'Prüfen einer Zahl auf Prim'.")
    check_no_frame_below(window, "beim Start")
    if showing_notifications(window):
        fail(f"Schon beim Start zu sehen: {showing_notifications(window)}")

    by_event = announces(app)
    print(f"Qt {app.toolkitVersion}: "
          + ("Ansagen als Ereignis" if by_event else "Ansagen als Meldungen, die erscheinen"))
    for step, (keys, texts) in enumerate(STEPS):
        # By event, what one step changed is one announcement, its texts one after the other.
        expected = [". ".join(texts)] if by_event and texts else texts
        heard, order = run_step(keys, expected, by_event)
        print(f"{keys}: {heard}, der Reihe nach: {order}")
        if sorted(heard) != sorted(expected):
            fail(f"Nach {keys}: erschienen {heard}, erwartet {expected}.")
        if step == FOCUS_MOVE_STEP:
            moves = [i for i, what in enumerate(order) if what == "focus:scroll bar"]
            said = [i for i, what in enumerate(order) if what == "announced"]
            if len(moves) != 1 or not said:
                fail(f"Nach {keys}: {len(moves)} Fokuswechsel zur Bildlaufleiste und {len(said)} "
                     f"Ansagen, erwartet einer und mindestens eine: {order}")
            elif not by_event and max(said) > moves[0]:
                fail(f"Nach {keys}: der Fokus ging vor dem Urteil zur Bildlaufleiste: {order}")
            elif by_event and min(said) < moves[0]:
                fail(f"Nach {keys}: die Ansage kam vor dem Fokuswechsel: {order}")
        if keys == "alt+w" and VERDICT in showing_notifications(window):
            fail("Nach dem Wiederholen ist das Urteil noch als Meldung zu sehen.")
    # After the last row the verdict and the count stand, the earlier ones are gone.
    check_no_frame_below(window, "mit Urteil")
    standing = showing_notifications(window)
    # By event, nothing is left standing to be found later.
    wanted = [] if by_event else ["Anzahl durchgeführter Divisionen: 3", "JA 5 ist eine Primzahl"]
    if standing != wanted:
        fail(f"Am Ende zu sehen: {standing}, erwartet {wanted}.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
