"""A settings portal of the test's own on the session bus: org.freedesktop.portal.Settings with the
appearance namespace only, for what Debian's portal back ends do not hand over yet (GNOME 47's
accent colour comes from GNOME's own back end). Answers Read, ReadOne and ReadAll as the portal does;
a line on standard input "accent-color R G B" or "contrast N" changes a value and emits
SettingChanged, as the portal does when the desktop's setting changes.
    settings-portal.py accent-color=R,G,B contrast=N ...      (prints "bereit" once on the bus)
"""
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
    <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/></method>
    <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/></method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
NAMESPACE = "org.freedesktop.appearance"
PATH = "/org/freedesktop/portal/desktop"


def value(key, text):
    if key == "accent-color":
        r, g, b = (float(part) for part in text.replace(",", " ").split())
        return GLib.Variant("(ddd)", (r, g, b))
    return GLib.Variant("u", int(text))


settings = {}
for argument in sys.argv[1:]:
    key, _, text = argument.partition("=")
    settings[key] = value(key, text)
connection = None


def call(conn, sender, path, interface, method, parameters, invocation):
    if method == "ReadAll":
        wanted = parameters.unpack()[0]
        found = {NAMESPACE: settings} if not wanted or NAMESPACE in wanted else {}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (found,)))
        return
    namespace, key = parameters.unpack()
    if namespace != NAMESPACE or key not in settings:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")
        return
    answer = settings[key] if method == "ReadOne" else GLib.Variant("v", settings[key])
    invocation.return_value(GLib.Variant.new_tuple(GLib.Variant("v", answer)))


def get_property(conn, sender, path, interface, name):
    return GLib.Variant("u", 2)


def bus_acquired(conn, name):
    global connection
    connection = conn
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    conn.register_object(PATH, node.interfaces[0], call, get_property, None)


def name_acquired(conn, name):
    print("bereit", flush=True)


def line_read(channel, condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    key, _, text = line.strip().partition(" ")
    settings[key] = value(key, text)
    connection.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                           GLib.Variant("(ssv)", (NAMESPACE, key, settings[key])))
    connection.flush_sync(None)
    print("geändert " + key, flush=True)
    return True


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 bus_acquired, name_acquired, lambda *a: sys.exit("Der Name des Portals ist vergeben."))
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, line_read)
loop = GLib.MainLoop()
loop.run()
