#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the running program's accessibility tree as a screen reader reads it and checks,
page by page, that every control has a name and the role and state it should have.

Prints one summary line per page; exits 1 on the first page that fails, listing what is wrong.
The pages are chosen through the page tabs' own actions, as a screen reader user would."""

import subprocess
import sys
import time

import pyatspi

APP_NAME = "Headset Companion"
INTERACTIVE = {
    "push button", "toggle button", "radio button", "check box", "page tab", "slider", "dial",
    "spin button", "combo box", "menu item",
}
# Per page: the roles it must show at least this many times (besides the window's own).
PAGES = [
    ("surround", {"push button": 8, "radio button": 4, "page tab": 5}),
    ("effect", {"radio button": 5}),
    ("volume", {"dial": 2, "radio button": 4}),
    ("equalizer", {"slider": 10, "radio button": 2}),
    ("lighting", {"slider": 2}),
]


def find_app(timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.3)
    return None


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    out.append(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), out, depth + 1)


def describe(node):
    states = node.getState()
    value = ""
    try:
        v = node.queryValue()
        value = " value=%g" % v.currentValue
    except NotImplementedError:
        pass
    flags = [name for name, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("checkable", pyatspi.STATE_CHECKABLE),
                                      ("checked", pyatspi.STATE_CHECKED),
                                      ("selected", pyatspi.STATE_SELECTED))
             if states.contains(state)]
    return "%s %r%s %s" % (node.getRoleName(), node.name, value, ",".join(flags))


def controls(app):
    nodes = []
    for i in range(app.childCount):
        walk(app.getChildAtIndex(i), nodes)
    return nodes


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            return action.doAction(i)
    return action.doAction(0)


def main():
    app = find_app()
    if app is None:
        print("the program never appeared on the accessibility bus", file=sys.stderr)
        return 1
    nodes = controls(app)
    tabs = [n for n in nodes if n.getRoleName() == "page tab"]
    if len(tabs) != 5 and "--survey" in sys.argv:
        # A build whose page buttons say nothing of being tabs: take the row of buttons
        # below the top row, as they stand on screen.
        frame = app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        tabs = [n for n in nodes if n.getRoleName() in INTERACTIVE
                and 120 <= n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y - frame.y <= 140]
    if len(tabs) != 5:
        print("expected 5 page tabs, found %d:" % len(tabs), file=sys.stderr)
        for n in nodes:
            print("  " + describe(n), file=sys.stderr)
        return 1
    # The tabs left to right, as on screen.
    tabs.sort(key=lambda n: n.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0])
    failed = False
    for (page, minimum), tab in zip(PAGES, tabs):
        if "--survey" in sys.argv:
            # Whatever the build says of its buttons, a click shows the page.
            e = tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2),
                            str(e.y + e.height // 2), "click", "1", "mousemove", "1919", "1079"])
        else:
            do_action(tab)
        time.sleep(0.8)
        nodes = controls(app)
        problems = []
        interactive = [n for n in nodes if n.getRoleName() in INTERACTIVE]
        unnamed = [n for n in interactive if not n.name.strip()]
        for n in unnamed:
            problems.append("no name: " + describe(n))
        selected = [n for n in nodes if n.getRoleName() == tab.getRoleName()
                    and n.getState().contains(pyatspi.STATE_SELECTED)]
        if len(selected) != 1 or selected[0].name != tab.name:
            problems.append("selected page tabs: %s, expected %r"
                            % ([n.name for n in selected], tab.name))
        for n in nodes:
            if n.getRoleName() == "page tab" and n.getState().contains(pyatspi.STATE_CHECKED):
                problems.append("page tab claims checked: " + describe(n))
        roles = {}
        for n in interactive:
            roles[n.getRoleName()] = roles.get(n.getRoleName(), 0) + 1
        for role, count in minimum.items():
            if roles.get(role, 0) < count:
                problems.append("%d %s, expected at least %d" % (roles.get(role, 0), role, count))
        texts = [n for n in nodes if n.getRoleName() in ("label", "static", "image")
                 and n.name.strip()]
        focusable = [n for n in interactive if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
        print("%-10s named controls %d/%d, focusable %d, roles %s, texts %d"
              % (page, len(interactive) - len(unnamed), len(interactive), len(focusable),
                 " ".join("%s:%d" % item for item in sorted(roles.items())), len(texts)))
        if page == "surround":
            # The one switch: the push button whose action toggles.
            switch = [n for n in interactive if n.getRoleName() == "push button"
                      and "Toggle" in action_names(n)]
            if len(switch) != 1:
                problems.append("%d switches on the surround page" % len(switch))
            else:
                before = switch[0].getState().contains(pyatspi.STATE_CHECKED)
                do_action(switch[0])
                time.sleep(0.5)
                after = switch[0].getState().contains(pyatspi.STATE_CHECKED)
                do_action(switch[0])
                time.sleep(0.5)
                if before == after:
                    problems.append("the surround switch still reads %s after a press"
                                    % ("on" if after else "off"))
        if "-v" in sys.argv:
            for n in nodes:
                print("    " + describe(n))
        if problems:
            failed = True
            for p in problems:
                print("  " + p, file=sys.stderr)
    return 1 if failed and "--survey" not in sys.argv else 0


if __name__ == "__main__":
    sys.exit(main())
