#!/usr/bin/python3
"""Walks the accessible tree of the running gallery over AT-SPI, as a screen reader sees it.

Usage: walk.py <page label> <application pid> [--keys]
Prints one line per problem (an interactive control without a name, a value control without its
value) and a last line "page <label>: <controls> controls, <unnamed> unnamed, <valueless> without value".
With --keys it then drives the first slider, spin button and check box of the page by keyboard
(xdotool, into the focused window) and checks that focus, value and state events arrive, and
presses Tab round the window to check that every focusable control of the page is reached.
ATSPI_DEBUG=1 prints the events each key brought.
Exits 1 when a problem was found, 2 when the application never appeared on the bus.
"""
import os
import subprocess
import sys
import time

from gi.repository import GLib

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


def first_of(node, role, depth=0):
    try:
        if node.getRole() == role and showing(node):
            return node
        for i in range(node.childCount if depth < 60 else 0):
            child = node.getChildAtIndex(i)
            found = first_of(child, role, depth + 1) if child is not None else None
            if found is not None:
                return found
    except Exception:
        pass
    return None


def events_of(app, steps):
    """Runs the steps (control to focus, key, expected event types, the object that must send one)
    and returns the problems found."""
    received = []

    def record(event):
        received.append((event.type, event.source))

    types = ["object:state-changed:focused", "object:property-change:accessible-value",
             "object:state-changed:checked", "object:value-changed"]
    pyatspi.Registry.registerEventListener(record, *types)
    problems = []
    loop = GLib.MainLoop()

    def wait(seconds):
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    for control, key, expected, announcer in steps:
        received.clear()
        name = f"{control.getRoleName()}[{control.name}]"
        try:
            control.queryComponent().grabFocus()
        except Exception as error:
            problems.append(f"{name}: cannot take the focus ({error})")
            continue
        wait(0.4)
        focused = any(t.startswith("object:state-changed:focused") for t, _ in received)
        if not focused:
            problems.append(f"{name}: no focus event")
        received.clear()
        subprocess.run(["xdotool", "key", key], check=False)
        wait(0.5)
        if os.environ.get("ATSPI_DEBUG"):
            print("   ", name, [(t, s.getRoleName(), s.name) for t, s in received])
        if not any(t.startswith(e) and source == announcer for t, source in received for e in expected):
            got = sorted({f"{t} on {source.getRoleName()}" for t, source in received})
            problems.append(f"{name}: {key} sent none of {', '.join(expected)}; got {got}")
    pyatspi.Registry.deregisterEventListener(record, *types)
    return problems


def focusable_controls(node, found, depth=0):
    """The page's interactive controls that take the focus, in tree order (the tab row excluded)."""
    if depth > 60:
        return found
    try:
        role = node.getRole()
        if role != pyatspi.ROLE_APPLICATION and not showing(node):
            return found
        states = node.getState()
        if (role in INTERACTIVE and role != pyatspi.ROLE_PAGE_TAB and states.contains(pyatspi.STATE_FOCUSABLE)
                and states.contains(pyatspi.STATE_ENABLED)):
            found.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                focusable_controls(child, found, depth + 1)
    except Exception:
        pass
    return found


def in_page(node):
    while node is not None:
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            return True
        node = node.parent
    return False


def within(node, ancestor):
    while node is not None:
        if node == ancestor:
            return True
        node = node.parent
    return False


def tab_order_problems(app):
    """Presses Tab round the window and reports the focusable controls that Tab never reaches (a
    control counts as reached when it or a part of it, such as a spin box's entry, takes the focus)."""
    controls = focusable_controls(app, [])
    if not controls:
        return []
    focused = []

    def record(event):
        if event.detail1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused")
    loop = GLib.MainLoop()

    def wait(seconds):
        GLib.timeout_add(int(seconds * 1000), loop.quit)
        loop.run()

    try:
        controls[0].queryComponent().grabFocus()
    except Exception:
        pass
    wait(0.3)
    for _ in range(2 * len(controls) + 12):
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        wait(0.08)
    wait(0.3)
    pyatspi.Registry.deregisterEventListener(record, "object:state-changed:focused")
    problems = []
    visits = []  # the controls in the order Tab gave them the focus, None for anything else
    for source in focused:
        control = next((c for c in controls if within(source, c) or within(c, source)), None)
        if not visits or visits[-1] != control:
            visits.append(control)
    if os.environ.get("ATSPI_DEBUG"):
        print("   tab:", [f"{v.getRoleName()}[{v.name}]" if v is not None else "-" for v in visits])
    for control in controls:
        if control not in visits:
            problems.append(f"not reached with Tab: {path_of(control)}")
    # In the order shown: from one control of the page to the next, Tab goes down, along the same
    # line, or over to a column on the right; never back up within a column. Leaving the page (for
    # the log below, then round the window to the top) starts the order again.
    for a, b in zip(visits, visits[1:]):
        if a is None or b is None or not in_page(a) or not in_page(b):
            continue
        box_a = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box_b = b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        down = box_b.y + box_b.height > box_a.y + box_a.height // 2
        right = box_b.x >= box_a.x + box_a.width
        if not (down or right):
            problems.append(f"Tab goes back up from {path_of(a)} to {path_of(b)}")
    return problems


def key_steps(app):
    steps = []
    value = ("object:property-change:accessible-value", "object:value-changed")
    slider = first_of(app, pyatspi.ROLE_SLIDER)
    if slider is not None:
        steps.append((slider, "Right", value, slider))
    spin = first_of(app, pyatspi.ROLE_SPIN_BUTTON)
    if spin is not None:
        # The Tab stop of a spin box is its entry; the new value is the spin box's.
        entry = first_of(spin, pyatspi.ROLE_TEXT) or spin
        steps.append((entry, "Up", value, spin))
    check = first_of(app, pyatspi.ROLE_CHECK_BOX)
    if check is not None:
        steps.append((check, "space", ("object:state-changed:checked",), check))
    return steps


def main():
    label, pid = sys.argv[1], int(sys.argv[2])
    keys = "--keys" in sys.argv[3:]
    app = find_application(pid)
    if app is None:
        print(f"page {label}: the application did not appear on the accessibility bus")
        return 2
    # Give the window time to be laid out and its interfaces to settle.
    time.sleep(1.0)
    problems = []
    counts = {"controls": 0, "unnamed": 0, "valueless": 0}
    walk(app, problems, counts)
    driven = ""
    if keys:
        steps = key_steps(app)
        key_problems = events_of(app, steps)
        problems += key_problems
        tab_problems = tab_order_problems(app)
        problems += tab_problems
        driven = (f", {len(steps)} driven by keyboard, {len(key_problems)} without their events, "
                  f"{len(tab_problems)} not reached with Tab")
    for line in problems:
        print(f"  {line}")
    print(f"page {label}: {counts['controls']} controls, {counts['unnamed']} unnamed, "
          f"{counts['valueless']} without value{driven}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
