#!/usr/bin/python3
"""Walks the accessible tree of the running gallery over AT-SPI, as a screen reader sees it.

Usage: walk.py <page label> <application pid>
Prints one line per problem (an interactive control without a name, a value control without its
value) and a last line "page <label>: <controls> controls, <unnamed> unnamed, <valueless> without value".
Exits 1 when a problem was found, 2 when the application never appeared on the bus.
"""
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_TOGGLE_BUTTON: "toggle button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_SPIN_BUTTON: "spin button",
    pyatspi.ROLE_SLIDER: "slider",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_ENTRY: "text",
    pyatspi.ROLE_PASSWORD_TEXT: "text",
    pyatspi.ROLE_COMBO_BOX: "combo box",
    pyatspi.ROLE_LIST: "list",
    pyatspi.ROLE_LINK: "link",
    pyatspi.ROLE_PROGRESS_BAR: "progress bar",
    pyatspi.ROLE_PAGE_TAB: "page tab",
}
VALUED = {pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PROGRESS_BAR}


def find_application(pid, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        time.sleep(0.25)
    return None


def path_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        where = f" at {box.x},{box.y} {box.width}x{box.height}"
    except Exception:
        where = ""
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append(f"{node.getRoleName()}[{node.name}]" if node.name else node.getRoleName())
        node = node.parent
    return " / ".join(reversed(parts)) + where


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, problems, counts, depth=0):
    if depth > 60:
        return
    try:
        role = node.getRole()
        if not showing(node) and role != pyatspi.ROLE_APPLICATION:
            return
    except Exception:
        return
    if role in INTERACTIVE:
        counts["controls"] += 1
        if not (node.name or "").strip():
            counts["unnamed"] += 1
            problems.append(f"unnamed {INTERACTIVE[role]}: {path_of(node)}")
        if role in VALUED:
            try:
                node.queryValue().currentValue
            except NotImplementedError:
                counts["valueless"] += 1
                problems.append(f"{INTERACTIVE[role]} without a value: {path_of(node)}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, problems, counts, depth + 1)


def main():
    label, pid = sys.argv[1], int(sys.argv[2])
    app = find_application(pid)
    if app is None:
        print(f"page {label}: the application did not appear on the accessibility bus")
        return 2
    # Give the window time to be laid out and its interfaces to settle.
    time.sleep(1.0)
    problems = []
    counts = {"controls": 0, "unnamed": 0, "valueless": 0}
    walk(app, problems, counts)
    for line in problems:
        print(f"  {line}")
    print(f"page {label}: {counts['controls']} controls, {counts['unnamed']} unnamed, "
          f"{counts['valueless']} without value")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
