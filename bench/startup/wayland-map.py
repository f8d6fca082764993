#!/usr/bin/env python3
"""How soon a program's first window is on a sway output: starts the command, waits for sway's
"new window" event (a Wayland window is mapped with its first painted buffer; an X window through
XWayland once XWayland has handed sway its first picture), then ends the program with SIGTERM.

    wayland-map.py COMMAND...

Needs SWAYSOCK. Prints one tab-separated line: map_ms cpu_ms maxrss_kib, where cpu_ms is the
program's user and system time over its whole run (it is ended right after the map)."""
import json
import os
import signal
import socket
import struct
import subprocess
import sys
import time

MAGIC = b"i3-ipc"
SUBSCRIBE = 2


def send(sock, kind, payload):
    data = payload.encode()
    sock.sendall(MAGIC + struct.pack("=II", len(data), kind) + data)


def receive(sock):
    header = b""
    while len(header) < 14:
        chunk = sock.recv(14 - len(header))
        if not chunk:
            raise SystemExit("sway hat die Verbindung geschlossen")
        header += chunk
    length, kind = struct.unpack("=II", header[6:])
    body = b""
    while len(body) < length:
        body += sock.recv(length - len(body))
    return kind, json.loads(body)


def main():
    sock = socket.socket(socket.AF_UNIX)
    sock.connect(os.environ["SWAYSOCK"])
    send(sock, SUBSCRIBE, '["window"]')
    receive(sock)
    sock.settimeout(20)
    start = time.monotonic()
    child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            kind, event = receive(sock)
            if event.get("change") == "new":
                mapped = time.monotonic()
                break
    finally:
        child.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(child.pid, 0)
    cpu = usage.ru_utime + usage.ru_stime
    print(f"{(mapped - start) * 1000:.1f}\t{cpu * 1000:.0f}\t{usage.ru_maxrss}")


main()
