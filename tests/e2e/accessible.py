"""Reads a program's accessible tree from the desktop's accessibility bus and acts on it, as a
screen reader does. Used by the accessibility tests, with Debian's /usr/bin/python3 (pyatspi).

    accessible.py PROGRAM_NAME dump          prints the tree
    accessible.py PROGRAM_NAME check-settings | check-dac | check-cardcheck

Every wait is bounded by E2E_WAIT_SECONDS, which tests/e2e/lib.sh sets for all the end-to-end
tests and accessible.sh exports; a check that fails prints what it saw and exits with status 1.
"""

import os
import sys
import time

import pyatspi


def wait_seconds():
    if "E2E_WAIT_SECONDS" not in os.environ:
        sys.exit("E2E_WAIT_SECONDS is not set: run this through accessible.sh, which takes it from lib.sh")
    return float(os.environ["E2E_WAIT_SECONDS"])


def log_wait(begun, what):
    """Where E2E_WAIT_LOG names a file, adds the seconds the wait took to it, as lib.sh does."""
    log = os.environ.get("E2E_WAIT_LOG")
    if log:
        took = time.monotonic() - begun
        with open(log, "a") as file:
            file.write("%.2f s accessible.py (else: timed out waiting for %s)\n" % (took, what))


def wait_for(what, condition):
    bound = wait_seconds()
    begun = time.monotonic()
    while True:
        value = condition()
        if value:
            log_wait(begun, what)
            return value
        if time.monotonic() - begun >= bound:
            sys.exit("timed out waiting for %s: not within %g s" % (what, bound))
        time.sleep(0.1)


def application(name):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None

    return wait_for("the application " + name + " on the bus", find)


def nodes(root):
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None, start=None):
    """The first node of the role whose name is name (or starts with start)."""
    for node in nodes(root):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if start is not None and not node.name.startswith(start):
            continue
        return node
    return None


def wait_find(root, role, name=None, start=None):
    label = "%s %r" % (role, name if name is not None else (start or ""))
    return wait_for(label, lambda: find(root, role, name, start))


def dump(root, depth=0):
    print("  " * depth + "%s %r" % (root.getRoleName(), root.name))
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def expect(what, actual, expected):
    if actual != expected:
        sys.exit("%s: expected %r, got %r" % (what, expected, actual))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit("%s %r has no Press action, only %s" % (node.getRoleName(), node.name, names))
    action.doAction(names.index("Press"))


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def states(node):
    return node.getState()


BOARD = ["DAC Range Selection", "Single Ended/Differential", "A/D Range Selection"]


def check_board(app, window_role, window_name):
    window = wait_find(app, window_role, window_name)
    board = wait_find(window, "image", "MX-4820 card")
    circles = [board.getChildAtIndex(i) for i in range(board.childCount)]
    expect("the circles on the board", [(c.getRoleName(), c.name) for c in circles],
           [("push button", name) for name in BOARD])
    return board


def check_settings(app):
    board = check_board(app, "frame", "Setup")
    wait_find(app, "dialog", "Instructions for Settings utility")
    circle = find(board, "push button", "A/D Range Selection")
    press(circle)
    popup = wait_find(app, "dialog", "A/D Range Selection")
    wait_for("the circle expanded", lambda: states(circle).contains(pyatspi.STATE_EXPANDED))
    wait_find(popup, "panel", "A/D Range Selection")
    selector = wait_find(popup, "combo box", "±5V")
    expect("what names the selector", labelled_by(selector), "A/D Range Selection")
    wait_for("the selector focused", lambda: states(selector).contains(pyatspi.STATE_FOCUSED))
    for label in ["GNHI GNLO", "BIP UNIP"]:
        wait_find(popup, "label", label)
    jumper = wait_find(popup, "push button", "A/D Range Selection jumper 2, cap on BIP")
    press(jumper)
    wait_find(popup, "push button", "A/D Range Selection jumper 2, cap on UNIP")
    wait_for("the selector showing 0-10V", lambda: selector.name == "0-10V" and selector)


def check_dac(app):
    window = wait_find(app, "frame", "Win32 DAC Sample")
    wait_find(window, "label", "MX-4820 Card")
    card_list = wait_find(window, "combo box", "MX-4820 Card #0")
    expect("what names the card list", labelled_by(card_list), "PCI DAC Card Addresses")
    wait_find(window, "panel", "Output Channel")
    press(wait_find(window, "push button", "Initialize"))
    group = wait_find(window, "panel", "Values")
    slider = wait_find(group, "slider", "Actual Output Values")
    value = slider.queryValue()
    expect("the slider's range in volts", (value.minimumValue, round(value.maximumValue, 5)), (0.0, 9.99756))
    value.currentValue = 5.0
    readout = wait_find(group, "label", "xxxx100000000000  800 5.000000 Volts")
    expect("the slider's value", slider.queryValue().currentValue, 5.0)
    return readout


def check_cardcheck(app):
    check_board(app, "frame", "Card Check")
    window = find(app, "frame", "Card Check")
    table = wait_find(window, "list", "A/D inputs of the first MX-4820")
    expect("the rows of the input table", table.childCount, 16)
    expect("a row before the first reading", table.getChildAtIndex(3).name, "Channel 3: no reading")
    cards = wait_find(app, "dialog", "MX-4820 Cards installed")
    wait_find(cards, "text", "MX-4820 Cards installed")
    press(wait_find(window, "push button", "Start"))
    wait_for("the readings in the table",
             lambda: table.getChildAtIndex(1).name.startswith("Channel 1: 0x1111, "))


CHECKS = {"check-settings": check_settings, "check-dac": check_dac, "check-cardcheck": check_cardcheck}


def main():
    app = application(sys.argv[1])
    if sys.argv[2] == "dump":
        dump(app)
        return
    CHECKS[sys.argv[2]](app)
    print("ok")


if __name__ == "__main__":
    main()
