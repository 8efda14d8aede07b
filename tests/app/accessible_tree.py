#!/usr/bin/python3
"""Starts a program and prints what a screen reader gets through AT-SPI for its first window and
each of the window's children: role, name and description, separated by tabs, one a line; a child
that is in the tree without showing on screen is marked HIDDEN. Then it opens the first shown
drop-down list with a click, picks an item with Down and Return, and prints the drop-down again,
marked PICKED. Every wait is bounded; the program is ended before the script ends.

Usage: accessible_tree.py PROGRAM
Exit codes: 0 done, 3 the program never showed up on the accessibility bus, 4 the program ended
before it showed up.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WAIT_SECONDS = 20
DOWN, RETURN = 0xFF54, 0xFF0D  # X key symbols


def find_application(name, child):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline and child.poll() is None:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == name:
                if application.get_child_count() > 0:
                    return application
        time.sleep(0.2)
    return None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def line(node):
    return "\t".join((node.get_role_name(), node.get_name(), node.get_description() or ""))


def find_role(window, role):
    for index in range(window.get_child_count()):
        child = window.get_child_at_index(index)
        if child is not None and child.get_role_name() == role and showing(child):
            return child
    return None


def main():
    program = sys.argv[1]
    child = subprocess.Popen([program])
    try:
        application = find_application(os.path.basename(program), child)
        if child.poll() is not None:
            print("the program ended with status %d" % child.returncode, file=sys.stderr)
            return 4
        if application is None:
            print("the program did not show up on the accessibility bus", file=sys.stderr)
            return 3
        time.sleep(0.5)  # the window's controls are announced after the window
        window = application.get_child_at_index(0)
        print(line(window))
        for index in range(window.get_child_count()):
            control = window.get_child_at_index(index)
            if control is not None:
                print(line(control) if showing(control) else "HIDDEN\t" + line(control))
        combo = find_role(window, "combo box")
        if combo is not None:
            # A click on the drop-down gives it the keyboard and opens its list; Down moves through
            # the list, and Return picks the item.
            box = combo.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
            Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
            time.sleep(0.5)
            for keysym in (DOWN, DOWN, RETURN):
                Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
                time.sleep(0.2)
            time.sleep(0.3)
            print("PICKED\t" + line(combo))
        return 0
    finally:
        child.terminate()
        try:
            child.wait(5)
        except subprocess.TimeoutExpired:
            child.kill()


if __name__ == "__main__":
    sys.exit(main())
