#!/usr/bin/env python3
"""Prints the font files that a minimal system would have after installing the packages named on
standard input (one per line) and what they depend on, as far as this machine shows it: the
installed packages' Depends and Pre-Depends are followed, and of a choice ("a | b") the first
alternative is taken unless one of them is installed anyway, as apt decides. Recommends are not
followed, as the project's install script passes --no-install-recommends."""

import re
import subprocess
import sys

FONT_FILE = re.compile(r"^/usr/share/fonts/.*\.(ttf|otf|ttc|pfb|pfa|pcf|pcf\.gz|otb)$", re.IGNORECASE)


def installed_packages():
    out = subprocess.run(
        ["dpkg-query", "-W", "-f", "${db:Status-Status}\t${Package}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    packages = {}
    providers = {}
    for line in out.splitlines():
        status, name, depends, provides = line.split("\t")
        if status != "installed":
            continue
        groups = []
        for group in depends.split(","):
            names = [re.split(r"[\s(:]", alt.strip(), maxsplit=1)[0] for alt in group.split("|")]
            names = [n for n in names if n]
            if names:
                groups.append(names)
        packages[name] = groups
        for provided in provides.split(","):
            provided = re.split(r"[\s(]", provided.strip(), maxsplit=1)[0]
            if provided:
                providers.setdefault(provided, []).append(name)
    return packages, providers


def main():
    wanted = [line.strip() for line in sys.stdin if line.strip()]
    packages, providers = installed_packages()

    def candidates(name):
        return ([name] if name in packages else []) + providers.get(name, [])

    chosen = []
    missing = [name for name in wanted if name not in packages]
    if missing:
        print("Nicht installiert: " + " ".join(missing), file=sys.stderr)
        return 1
    chosen_set = set(wanted)
    queue = list(wanted)
    deferred = []
    # Plain dependencies first, choices last: a choice is met by whatever the rest brings along.
    while queue or deferred:
        if not queue:
            group = deferred.pop(0)
            if any(c in chosen_set for alt in group for c in candidates(alt)):
                continue
            for alt in group:
                found = candidates(alt)
                if found:
                    chosen_set.add(found[0])
                    queue.append(found[0])
                    break
            continue
        name = queue.pop(0)
        chosen.append(name)
        for group in packages.get(name, []):
            if len(group) > 1:
                deferred.append(group)
                continue
            for c in candidates(group[0])[:1]:
                if c not in chosen_set:
                    chosen_set.add(c)
                    queue.append(c)
    for name in sorted(set(chosen)):
        files = subprocess.run(["dpkg-query", "-L", name], check=True, capture_output=True, text=True).stdout
        for path in files.splitlines():
            if FONT_FILE.match(path):
                print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
