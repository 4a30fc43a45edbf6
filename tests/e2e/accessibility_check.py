#!/usr/bin/python3
"""Presses keys in the running program as a user would, and checks after each
what the accessibility tree tells a screen reader and what the screen reader
(Orca, logging instead of speaking) then says. Then the teaching commands:
the frame's name while paused, the context menu's items, the help, which
the screen reader must read as it opens, and the guided tour, whose
question, answers and feedback it must read. All of it in the language
the program was started in (--lang, Czech by default), which the
accessibility bus must report too. run_accessibility_test.sh and
run_language_test.sh set up the session and start both.

  accessibility_check.py --pid PID --orca-pid PID --orca-log FILE [--lang en]
"""
import argparse
import math
import os
import pathlib
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The selector's positions and their voltages.
VOLTS = {-1: -0.1, 0: 0.0, 1: 0.2, 2: 0.4, 3: 0.6}
START = 0

# What the program says in a language, from its catalogue: the read-out above
# the selector by position, the selector's name, the frame's name while
# paused, the context menu's items in their order (the desktop has no link to
# copy; the languages are a submenu, last), and a word of the help that only
# its text holds.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from catalogues import Catalogues  # noqa: E402

CATALOGUES = None  # set from --build


def words(code):
    c = CATALOGUES
    return {
        "read_out": {position: c.read_out(code, position) for position in VOLTS},
        "selector": c.text(code, "selector's name"),
        "paused_title": "Skrzevid – " + c.text(code, "title: paused"),
        "menu_items": [label for name, label in c.command_labels(code) if name != "copy-link"],
        "help_heading": c.text(code, "help: keys heading"),
        "description": {position: c.description(code, position) for position in VOLTS},
    }


def read_catalogues(build):
    global CATALOGUES
    CATALOGUES = Catalogues(pathlib.Path(__file__).resolve().parents[2], build)
    return CATALOGUES


LANGUAGE = "cs"  # set from --lang
READ_OUT = None  # the language's read-outs

# Keys and the position after each: single steps both ways, both ends with a
# key that cannot go further, Home and End, states that come back, and Tab
# keys, which have nowhere else to go; the last key shows that the selector
# still takes keys after them.
STEPS = [
    ("Right", 1),
    ("Right", 2),
    ("Left", 1),
    ("End", 3),
    ("Right", 3),
    ("Home", -1),
    ("Left", -1),
    ("Right", 0),
    ("Tab", 0),
    ("shift+Tab", 0),
    ("Left", -1),
]

TITLE = "Skrzevid"
MENU_ROLES = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM)

APPEAR_TIMEOUT = 30  # a sanitizer build and the screen reader start slowly
KEY_TIMEOUT = 3  # for the value event and the utterance that a change brings
QUIET = 0.7  # then, for a second one that must not come; a log still for as long: all is said

VALUE_CHANGED = "object:property-change:accessible-value"
DESCRIPTION_CHANGED = "object:property-change:accessible-description"

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def pump(seconds, until=lambda: False):
    """Dispatches incoming events until `until()` holds or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.02)


def settle(log, seconds=3 * KEY_TIMEOUT):
    """Dispatches events until the screen reader's log has not grown for
    QUIET seconds: it has said all that it had to. False if it goes on."""
    deadline = time.monotonic() + seconds
    size, since = log.mark(), time.monotonic()
    while time.monotonic() < deadline:
        pump(0.05)
        if log.mark() != size:
            size, since = log.mark(), time.monotonic()
        elif time.monotonic() - since >= QUIET:
            return True
    return False


def screen_reader_ready(log):
    """Orca logs this as it enters its loop, its listeners registered and
    the focus it found read out."""
    return any("ORCA: Starting registry" in line for line in log.since(0))


def alive(pid):
    """Whether a process runs; one that has ended but was not yet waited for
    by its parent does not."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def fresh(obj):
    """The object with the client's cache of it dropped, so that the next
    read asks the program. The screen reader reads names and descriptions
    so too: it turns their caching off for the applications it reads."""
    obj.clear_cache()
    return obj


def describe(obj):
    return f"{obj.get_role_name()} '{obj.get_name()}'"


def text_of(obj):
    if "Text" not in fresh(obj).get_interfaces():
        return None
    return Atspi.Text.get_text(obj, 0, -1)


def children(obj):
    for index in range(obj.get_child_count()):
        child = obj.get_child_at_index(index)
        if child is not None:
            yield child


def descendants(obj):
    for index in range(obj.get_child_count()):
        child = obj.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def applications():
    desktop = fresh(Atspi.get_desktop(0))
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None:
            yield application


def find_application(pid):
    for application in applications():
        try:
            if application.get_process_id() == pid:
                return application
        except GLib.Error:
            continue  # one that has just gone
    return None


def reported_language(pid):
    """The language the program reports on the accessibility bus, where a
    screen reader asks for it (Application.GetLocale: "en_US", say), cut to
    the language: "en"."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address, = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                 GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def call(name, path, interface, method, arguments=None):
        return bus.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, -1).unpack()

    names, = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames")
    for name in names:
        try:
            if name.startswith(":") and call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                             "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0] == pid:
                locale, = call(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application", "GetLocale",
                               GLib.Variant("(u)", (0,)))
                return locale.split("_")[0]
        except GLib.Error:
            continue
    return None


def application_named(name):
    return next((a for a in applications() if a.get_name() == name), None)


class OrcaLog:
    """The screen reader's log, read in the pieces that each key caused."""

    # "SPEECH OUTPUT: 'text'", then the voice: " voice=name{...}" or "{...}".
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=| ?\{|\s*$)", re.S)
    BAD_CONTENT = "bad content sent to speak()"
    RELEVANT = re.compile(r"SPEECH OUTPUT|bad content|EVENT MANAGER: object:property-change|Traceback")

    def __init__(self, path):
        self.path = path

    def mark(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def since(self, mark):
        try:
            with open(self.path, "rb") as log:
                log.seek(mark)
                return log.read().decode("utf-8", "replace").splitlines()
        except OSError:
            return []

    # A new entry of the log starts with its time; an utterance of several
    # lines goes on in the lines that do not.
    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")

    @classmethod
    def utterances(cls, lines):
        said = []
        pending = None
        for line in lines:
            if pending is not None and not cls.ENTRY.match(line):
                pending += "\n" + line.strip()
            elif "SPEECH OUTPUT: '" in line:
                pending = line
            else:
                pending = None
            if pending is not None and (m := cls.UTTERANCE.search(pending)):
                said.append(m.group(1))
                pending = None
        return said

    @classmethod
    def relevant(cls, lines, limit=40):
        shown = [line for line in lines if cls.RELEVANT.search(line)]
        return "\n".join(shown[-limit:]) or "(nothing)"


def speaks_voltage(utterance, position):
    """Whether an utterance carries the voltage: as the screen reader formats
    a slider's value (one decimal for steps of a tenth), or as the read-out."""
    value = f"{VOLTS[position]:.1f}"
    return READ_OUT[position] in utterance or re.search(
        rf"(?<![\d.-]){re.escape(value)}(?!\d)", utterance) is not None


class Session:
    def __init__(self, pid, log):
        self.pid = pid
        self.log = log
        self.events = []  # (type, source, payload) since the last key
        self.scene_descriptions = {}  # position -> the scene's description there
        self.menus = []  # popup menus that showed; Qt lists them nowhere in the tree
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:property-change")
        self.listener.register("object:state-changed:showing")

    def on_event(self, event):
        if event.type.startswith("object:state-changed:showing"):
            if event.detail1 and event.source.get_role() == Atspi.Role.POPUP_MENU:
                self.menus.append(event.source)
            return
        self.events.append((event.type, event.source, event.any_data))

    def value_events(self):
        return [e for e in self.events if e[0] == VALUE_CHANGED and e[1] == self.selector]

    def payloads(self, kind):
        """What the events of a kind carried: text, or an object."""
        seen = []
        for event_kind, source, payload in self.events:
            if event_kind != kind:
                continue
            if isinstance(payload, str):
                seen.append(f"the text '{payload}' from the {source.get_role_name()}")
            elif payload == source:
                seen.append(f"the {source.get_role_name()} itself instead of its new text")
            else:
                seen.append(f"{type(payload).__name__} from the {source.get_role_name()}")
        return seen

    # --- the tree as the program shows it

    def find_controls(self):
        """Finds the selector, the read-out and the scene; what is missing is
        reported once here and left out of the checks after each key."""
        application = find_application(self.pid)
        top = application.get_child_at_index(0) if application.get_child_count() else None
        if top is None:
            fail("the program shows no window in the accessibility tree")
            return False
        self.frame = top
        if fresh(top).get_role() != Atspi.Role.FRAME or top.get_name() != TITLE:
            fail(f"the top-level object is {describe(top)}, expected frame 'Skrzevid'")

        everything = list(descendants(application))
        by_role = {}
        for obj in everything:
            by_role.setdefault(fresh(obj).get_role(), []).append(obj)
        tree = ", ".join(describe(obj) for obj in everything)

        sliders = by_role.get(Atspi.Role.SLIDER, [])
        if len(sliders) != 1 or "Value" not in sliders[0].get_interfaces():
            fail(f"no single slider with a value for the voltage; the tree holds: {tree}")
            return False
        self.selector = sliders[0]
        if self.selector.get_name() != words(LANGUAGE)["selector"]:
            fail(f"the selector is named '{self.selector.get_name()}', expected '{words(LANGUAGE)['selector']}'")
        if (language := reported_language(self.pid)) != LANGUAGE:
            fail(f"the program reports the language '{language}' on the accessibility bus, expected '{LANGUAGE}'")

        labels = by_role.get(Atspi.Role.LABEL, [])
        with_text = [label for label in labels if text_of(label) is not None]
        self.label = with_text[0] if len(with_text) == 1 else next(
            (label for label in with_text if text_of(label).startswith(READ_OUT[START].split(":")[0])), None)
        if self.label is None:
            found = ", ".join(describe(label) + (f" with the text '{text_of(label)}'" if label in with_text
                                                 else " without a Text interface") for label in labels)
            fail(f"no label shows the read-out as its text; labels: {found or 'none'}")

        images = by_role.get(Atspi.Role.IMAGE, [])
        self.scene = images[0] if len(images) == 1 else None
        if self.scene is None:
            fail(f"{len(images)} images instead of the one scene; the tree holds: {tree}")
        elif not self.scene.get_name():
            fail("the scene has no name")

        low = Atspi.Value.get_minimum_value(self.selector)
        high = Atspi.Value.get_maximum_value(self.selector)
        if not (math.isclose(low, VOLTS[-1], abs_tol=1e-6) and math.isclose(high, VOLTS[3], abs_tol=1e-6)):
            fail(f"the selector's range is {low:g} to {high:g}, expected -0.1 to 0.6 V")
        return True

    def check_state(self, when, position):
        """Checks the selector, the read-out and the scene at `position` as a
        screen reader would read them; returns what was wrong."""
        problems = []
        value = Atspi.Value.get_current_value(self.selector)
        if not math.isclose(value, VOLTS[position], abs_tol=1e-6):
            problems.append(f"the selector's value is {value:g}, expected {VOLTS[position]:g} V")

        if not fresh(self.selector).get_state_set().contains(Atspi.StateType.FOCUSED):
            problems.append("the selector does not have the focus")

        if self.label is not None and (text := text_of(self.label)) != READ_OUT[position]:
            problems.append(f"the read-out's text is '{text}', expected '{READ_OUT[position]}'")

        description = fresh(self.selector).get_description()
        if description != READ_OUT[position]:
            problems.append(f"the selector's description is '{description}', expected '{READ_OUT[position]}'")

        if self.scene is not None:
            scene = fresh(self.scene).get_description()
            known = self.scene_descriptions.setdefault(position, scene)
            same = [VOLTS[p] for p, d in self.scene_descriptions.items() if d == scene and p != position]
            if not scene:
                problems.append("the scene has no description")
            elif scene != known:
                problems.append(f"the scene's description at {VOLTS[position]:g} V was '{known}' "
                                f"before and is '{scene}' now")
            elif same:
                problems.append(f"the scene's description at {VOLTS[position]:g} V is the same as "
                                f"at {same[0]:g} V: '{scene}'")

        for problem in problems:
            fail(f"{when}: {problem}")
        return problems

    # --- a key and what follows it

    def press(self, keys, before, after):
        changes = after != before
        when = f"{keys} ({VOLTS[before]:g} -> {VOLTS[after]:g} V)"
        mark = self.log.mark()
        self.events.clear()
        # No window named: the key goes where the focus is, as a user's would.
        subprocess.run(["xdotool", "key", keys], check=True)

        def voltage_spoken():
            return any(speaks_voltage(u, after) for u in OrcaLog.utterances(self.log.since(mark)))

        if changes:
            pump(KEY_TIMEOUT, lambda: self.value_events() and voltage_spoken())
        pump(QUIET)  # deliberate: a second utterance of the voltage must not come in it
        lines = self.log.since(mark)

        problems = self.check_state(when, after)

        expected = 1 if changes else 0
        if len(self.value_events()) != expected:
            problems.append(f"{len(self.value_events())} value events from the selector, expected {expected}")
            fail(f"{when}: {problems[-1]}")

        utterances = OrcaLog.utterances(lines)
        spoken = [u for u in utterances if speaks_voltage(u, after)]
        heard = []
        if changes and len(spoken) != 1:
            heard.append(f"the screen reader spoke the voltage {len(spoken)} times, expected once; "
                         f"all it said: {utterances}")
        if any(OrcaLog.BAD_CONTENT in line for line in lines):
            carried = self.payloads(DESCRIPTION_CHANGED)
            heard.append(f"the screen reader logged '{OrcaLog.BAD_CONTENT}'"
                         + (f"; description changes carried {'; '.join(carried)}" if carried else ""))
        for problem in heard:
            fail(f"{when}: {problem}")
        if heard:
            print(f"--- the screen reader's log after {keys}:\n{OrcaLog.relevant(lines)}\n---", flush=True)

        if not problems and not heard:
            print(f"ok: {when}: {len(self.value_events())} value event(s); the screen reader said "
                  + (", ".join(f"'{u}'" for u in spoken) or "nothing of the voltage"), flush=True)


    # --- the teaching commands

    def showing(self, roles):
        """The program's objects of those roles that are on screen now."""
        application = find_application(self.pid)
        if application is None:
            return []
        shown = []
        try:
            for obj in descendants(fresh(application)):
                try:
                    if fresh(obj).get_role() in roles and obj.get_state_set().contains(Atspi.StateType.SHOWING):
                        shown.append(obj)
                except GLib.Error:
                    pass  # a window closing as it is read: no longer on screen
        except GLib.Error:
            pass  # the same, for a parent whose children were being listed
        return shown

    def selector_focused(self):
        return fresh(self.selector).get_state_set().contains(Atspi.StateType.FOCUSED)

    def pause(self):
        """Space twice: the frame's name says that the animation is paused,
        and then no longer."""
        for name in (words(LANGUAGE)["paused_title"], TITLE):
            subprocess.run(["xdotool", "key", "space"], check=True)
            if pump(KEY_TIMEOUT, lambda: fresh(self.frame).get_name() == name):
                print(f"ok: Space: the frame's name is '{name}'", flush=True)
            else:
                fail(f"Space: the frame's name is '{self.frame.get_name()}', expected '{name}'")

    def menu(self):
        """Shift+F10 opens the menu of the commands, in the program's
        language, with its first item chosen, which the screen reader reads,
        and the next on Down; Escape closes the menu and gives the keyboard
        back to the selector, which the screen reader names."""
        MENU_ITEMS = words(LANGUAGE)["menu_items"]
        self.menus.clear()
        mark = self.log.mark()
        subprocess.run(["xdotool", "key", "shift+F10"], check=True)
        if pump(KEY_TIMEOUT, lambda: self.menus):
            menu = self.menus[-1]
            # Named by the label alone: the keys are the item's shortcut.
            items = [fresh(item).get_name() for item in children(menu) if item.get_role() in MENU_ROLES]
            if items == MENU_ITEMS:
                print(f"ok: Shift+F10: the menu lists {', '.join(items)}", flush=True)
            else:
                fail(f"Shift+F10: the menu lists {items}, expected {MENU_ITEMS}")
            for key, item in [("the menu's opening", MENU_ITEMS[0]), ("Down", MENU_ITEMS[1])]:
                if key == "Down":
                    mark = self.log.mark()
                    subprocess.run(["xdotool", "key", "Down"], check=True)
                if pump(KEY_TIMEOUT, lambda: any(u.startswith(item)
                                                 for u in OrcaLog.utterances(self.log.since(mark)))):
                    print(f"ok: {key}: the screen reader reads '{item}'", flush=True)
                else:
                    fail(f"{key} in the menu: the screen reader did not read '{item}'; all it said: "
                         f"{OrcaLog.utterances(self.log.since(mark))}")
        else:
            fail("Shift+F10 shows no menu")
        mark = self.log.mark()
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        closed = pump(KEY_TIMEOUT, lambda: self.selector_focused() and not any(
            fresh(menu).get_state_set().contains(Atspi.StateType.SHOWING) for menu in self.menus))
        if not closed:
            fail("Escape does not close the menu and give the selector the keyboard back")
        name = words(LANGUAGE)["selector"]
        if pump(KEY_TIMEOUT, lambda: any(name in u for u in OrcaLog.utterances(self.log.since(mark)))):
            print(f"ok: Escape: the screen reader names the selector '{name}' as it gets the focus back",
                  flush=True)
        else:
            fail(f"Escape from the menu: the screen reader did not name the selector '{name}'; all it "
                 f"said: {OrcaLog.utterances(self.log.since(mark))}")
        # What the screen reader says of the focus coming back is not the next key's.
        if not settle(self.log):
            fail("the screen reader does not fall silent after the focus came back")

    def help(self, position):
        """F1: the screen reader reads the help's text as it opens, and after
        Escape the selector has the keyboard again."""
        mark = self.log.mark()
        # The help's part on the picture is the scene's description now.
        HELP_HEADING = words(LANGUAGE)["help_heading"]
        wanted = [HELP_HEADING, self.scene_descriptions.get(position) or "(no description known)"]

        def read_out():
            said = "\n".join(OrcaLog.utterances(self.log.since(mark)))
            return all(text in said for text in wanted)

        subprocess.run(["xdotool", "key", "F1"], check=True)
        if pump(KEY_TIMEOUT, read_out):
            print("ok: F1: the screen reader reads the help, with the scene's description now", flush=True)
        else:
            lines = self.log.since(mark)
            fail(f"F1: the screen reader did not read both the help's heading '{HELP_HEADING}' and the "
                 f"scene's description; all it said: {OrcaLog.utterances(lines)}")
            print(f"--- the screen reader's log after F1:\n{OrcaLog.relevant(lines)}\n---", flush=True)
        if not self.showing((Atspi.Role.DIALOG,)):
            fail("F1: no dialog shows in the accessibility tree")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        if pump(KEY_TIMEOUT, lambda: not self.showing((Atspi.Role.DIALOG,)) and self.selector_focused()):
            print("ok: Escape closes the help, and the selector has the focus again", flush=True)
        else:
            fail("Escape does not close the help and give the selector the focus back")
        # What the screen reader says of the focus coming back is not the next key's.
        if not settle(self.log):
            fail("the screen reader does not fall silent after the focus came back")


    def said_since(self, mark):
        return "\n".join(OrcaLog.utterances(self.log.since(mark)))

    def tour(self):
        """G: the screen reader reads the first stop's question, as the
        answers' group, and the first answer, where the keyboard now is;
        Down chooses the next answer, and it reads that answer's feedback;
        Escape ends the tour with the selector focused again."""
        stop = "tour at 0 V: "
        question = CATALOGUES.text(LANGUAGE, stop + "question")
        first = CATALOGUES.text(LANGUAGE, stop + "answer 1")
        feedback = CATALOGUES.text(LANGUAGE, stop + "feedback 2")
        for key, wanted in [("g", [question, first]), ("Down", [feedback])]:
            mark = self.log.mark()
            subprocess.run(["xdotool", "key", key], check=True)
            if pump(KEY_TIMEOUT, lambda: all(text in self.said_since(mark) for text in wanted)):
                print(f"ok: tour, {key}: the screen reader reads {' / '.join(t[:30] + '...' for t in wanted)}",
                      flush=True)
            else:
                fail(f"tour, {key}: the screen reader did not read {wanted}; all it said: "
                     f"{OrcaLog.utterances(self.log.since(mark))}")
            settle(self.log)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        if pump(KEY_TIMEOUT, self.selector_focused):
            print("ok: tour, Escape: the tour ends and the selector has the focus again", flush=True)
        else:
            fail("tour, Escape: the selector did not get the focus back")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True, help="the program's process")
    parser.add_argument("--orca-pid", type=int, required=True, help="the screen reader's process")
    parser.add_argument("--orca-log", required=True, help="the screen reader's debug log")
    parser.add_argument("--build", required=True, help="the build folder, with the compiled catalogues")
    parser.add_argument("--lang", default="cs", help="the program's language")
    args = parser.parse_args()
    global LANGUAGE, READ_OUT
    LANGUAGE = args.lang
    if LANGUAGE not in read_catalogues(args.build).languages:
        fail(f"no catalogue for the language '{LANGUAGE}'")
        return 1
    READ_OUT = words(LANGUAGE)["read_out"]
    log = OrcaLog(args.orca_log)

    pump(APPEAR_TIMEOUT, lambda: find_application(args.pid) is not None or not alive(args.pid))
    if find_application(args.pid) is None:
        fail("the program did not appear in the accessibility tree")
        return 1
    session = Session(args.pid, log)

    def orca_up():
        return screen_reader_ready(log) and application_named("orca") is not None

    pump(APPEAR_TIMEOUT, lambda: orca_up() or not alive(args.orca_pid))
    if not orca_up():
        fail("the screen reader did not start")
        print(f"--- the screen reader's log:\n{OrcaLog.relevant(log.since(0))}\n---")
        return 1

    if not session.find_controls():
        return 1
    if not session.check_state("at start", START):
        print(f"ok: at start the selector has the focus at {VOLTS[START]:g} V")

    position = START
    for keys, after in STEPS:
        session.press(keys, position, after)
        position = after

    session.pause()
    session.menu()
    session.press("Right", position, position + 1)
    position += 1
    session.help(position)
    session.press("Right", position, position + 1)
    session.tour()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
