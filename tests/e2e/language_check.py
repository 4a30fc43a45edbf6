#!/usr/bin/python3
"""Reads the running program's language off the accessibility tree: the
selector's name, the language the bus reports, and after Right the
read-out's text and the scene's description, each as the language's
catalogue has it. With --choose CODE, first picks that language from the
menu's list of languages with the keys (Shift+F10, Up to the last item,
Right into the list, Down to it, Return). run_language_test.sh starts the
program.

  language_check.py --build BUILD --pid PID --lang CODE [--choose CODE] [--right]
"""
import argparse
import subprocess
import sys

import accessibility_check as a11y
from accessibility_check import Atspi, fail, fresh, pump, words


def controls(pid):
    """The selector, the read-out and the scene of the program's window."""
    application = a11y.find_application(pid)
    found = {}
    for obj in a11y.descendants(application):
        role = fresh(obj).get_role()
        if role == Atspi.Role.SLIDER:
            found["selector"] = obj
        elif role == Atspi.Role.LABEL and a11y.text_of(obj) is not None:
            found["read-out"] = obj
        elif role == Atspi.Role.IMAGE:
            found["scene"] = obj
    return found


def speaks(pid, found, language):
    """Whether the selector has its name in the language, and the program
    reports that language on the bus."""
    return (fresh(found["selector"]).get_name() == words(language)["selector"]
            and a11y.reported_language(pid) == language)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build folder, with the compiled catalogues")
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--lang", required=True, help="the language expected at start")
    parser.add_argument("--choose", help="then choose this language in the menu")
    parser.add_argument("--right", action="store_true", help="then press Right")
    args = parser.parse_args()
    languages = a11y.read_catalogues(args.build).languages
    for code in filter(None, (args.lang, args.choose)):
        if code not in languages:
            fail(f"no catalogue for the language '{code}'")
            return 1

    # Qt lists its popup menus nowhere in the tree: they are seen showing.
    # Listened for from the start, so that the program has learnt of the
    # listener before the menu opens.
    menus = []

    def on_showing(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.POPUP_MENU:
            menus.append(event.source)
    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    pump(a11y.APPEAR_TIMEOUT, lambda: a11y.find_application(args.pid) is not None)
    found = controls(args.pid) if a11y.find_application(args.pid) else {}
    if set(found) != {"selector", "read-out", "scene"}:
        fail(f"the program's window shows {sorted(found)} of the selector, the read-out and the scene")
        return 1
    language = args.lang
    if not speaks(args.pid, found, language):
        selector = fresh(found["selector"])
        fail(f"at start the selector is '{selector.get_name()}' in '{a11y.reported_language(args.pid)}', "
             f"expected '{words(language)['selector']}' in '{language}'")
        return 1
    print(f"ok: at start the selector is '{words(language)['selector']}', in '{language}'", flush=True)

    if args.choose:
        subprocess.run(["xdotool", "key", "shift+F10"], check=True)
        if not pump(a11y.KEY_TIMEOUT, lambda: len(menus) >= 1):
            fail("Shift+F10 shows no menu")
            return 1
        # The list opens with its first language chosen.
        downs = ["Down"] * languages.index(args.choose)
        subprocess.run(["xdotool", "key", "Up", "Right"], check=True)
        if not pump(a11y.KEY_TIMEOUT, lambda: len(menus) >= 2):
            fail("Up and Right in the menu open no list of languages")
            return 1
        subprocess.run(["xdotool", "key", *downs, "Return"], check=True)
        language = args.choose
        if not pump(a11y.KEY_TIMEOUT, lambda: speaks(args.pid, found, language)):
            fail(f"the menu's language item did not give '{language}': the selector is "
                 f"'{fresh(found['selector']).get_name()}'")
            return 1
        print(f"ok: the menu's list of languages switches to '{language}': the selector is "
              f"'{words(language)['selector']}'", flush=True)

    if args.right:
        subprocess.run(["xdotool", "key", "Right"], check=True)
        read_out = words(language)["read_out"][1]
        peak = words(language)["description"][1]
        pump(a11y.KEY_TIMEOUT, lambda: a11y.text_of(found["read-out"]) == read_out)
        text = a11y.text_of(found["read-out"])
        description = fresh(found["scene"]).get_description()
        if text != read_out or description != peak:
            fail(f"after Right the read-out is '{text}' and the scene is described as '{description}'; "
                 f"expected '{read_out}' and '{peak}'")
        else:
            print(f"ok: after Right the read-out is '{text}', the scene described as "
                  f"'{description[:40]}...'", flush=True)
    return 1 if a11y.failures else 0


if __name__ == "__main__":
    sys.exit(main())
