#!/usr/bin/python3
"""The aids that explain the picture, in headless Chromium or Firefox, held
to the native core's table of their places and words (names_table):

- the names on the picture: in several states, both languages and at zooms
  1 and 2, each element has its box of the table in form pixels, its runs
  (the subscripts as <sub>), its text at the anchor that its alignment says
  and within its box, each disc round and of its colour; on the screen the
  window differs from the scene's canvas only inside the names' boxes; a
  screen reader does not meet them;
- the caption: hidden at first; then the state's description in the
  table's box under the scene, readable and not announced, the form's box
  grown by its height and shrunk back, the toolbar still below it; at zoom 2
  too, and in Chromium in full screen, whose zoom is again the largest that
  fits the form as it now is;
- the switches: the keys L, D and V and their buttons, aria-pressed following;
- the choices: kept across a reload, and taken from ?labels&caption.

  aids_check.py chromium|firefox <skrzevid.html> <names_table>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from drivers import Chromium, Firefox, driven  # noqa: E402
from names import CONTROLS, FACTS, FORM_WIDTH, load_table, name_problems, near  # noqa: E402
from page_check import (ARROW_LEFT, ARROW_RIGHT, CANVAS_RGBA, CAPTIONS, CHANGE_SECONDS, END, HOME, SCENE,  # noqa: E402
                        Report, png_pixels, poll, rgba_to_rgb)

ENGINE, PAGE, NAMES_TABLE = sys.argv[1:4]
URL = pathlib.Path(PAGE).resolve().as_uri()
AIDS = {"L": "names", "D": "caption", "V": "voice"}  # each aid's key, as aria-keyshortcuts names it
SLIDER = "document.querySelector('[role=slider]')"
# The read-out at each position, in Czech and in English.
READ_OUTS = {position: (caption, caption.replace("Napětí", "Voltage").replace(",", "."))
             for position, caption in CAPTIONS.items()}

PRESSED = """() => Object.fromEntries(['L', 'D', 'V'].map((key) => [key,
    document.querySelector(`[role=toolbar] button[aria-keyshortcuts="${key}"]`).getAttribute('aria-pressed')]))"""
BUTTON_CENTRE = """() => { const b = document.querySelector('[role=toolbar] button[%s]').getBoundingClientRect();
                           return [b.left + b.width / 2, b.top + b.height / 2]; }"""
# The canvas and where the form lies, in one call.
CANVAS = """() => { const box = document.querySelector('.form').getBoundingClientRect();
                    return [(%s)(), box.left, box.top, devicePixelRatio]; }""" % CANVAS_RGBA


class Checks:
    """The page in one browser, read and driven, held to the core's table."""

    def __init__(self, browser, report, table):
        self.browser, self.report, self.table = browser, report, table

    def facts(self):
        return self.browser.run(FACTS)

    def wait_for(self, until, what):
        """The page's facts once `until(facts)` holds, or None after a failure."""
        facts = poll(self.facts, until, CHANGE_SECONDS)
        if not until(facts):
            caption = facts["caption"]
            shown = {"lang": facts["lang"], "read-out": facts["readOut"], "zoom": facts["zoom"],
                     "form": facts["form"], "names": len(facts["names"]),
                     "caption": caption["text"][:40] + "..." if caption["shown"] else None}
            self.report.fail(f"{what}: the page did not follow within {CHANGE_SECONDS} s; it shows {shown}")
            return None
        return facts

    def position(self, facts):
        return next(position for position, texts in READ_OUTS.items() if facts["readOut"] in texts)

    def press(self, key, ctrl=False):
        self.browser.press(key, ctrl)

    def click(self, selector):
        self.browser.click(*self.browser.run(BUTTON_CENTRE % selector))

    def choose_language(self, code):
        """As the toolbar's list does when a person picks a language."""
        self.browser.run("() => { const list = document.querySelector('[role=toolbar] select'); "
                         f"list.value = '{code}'; list.dispatchEvent(new Event('change')); return list.value; }}")

    def focused(self):
        return self.browser.run(f"() => document.activeElement === {SLIDER}")

    def go(self, name, key, position):
        """A key that moves the selector to `position`."""
        self.press(key)
        want = READ_OUTS[position]
        shown = poll(lambda: self.browser.run(f"() => {SLIDER}.getAttribute('aria-valuetext')"),
                     lambda text: text in want, CHANGE_SECONDS)
        if shown not in want:
            self.report.fail(f"{name}: the selector says {shown!r}, not {want[0]!r}")
            return False
        return True

    # The names

    def expect_names(self, name, zoom=1, language="cs"):
        """The names of the state on show, as the table has them."""
        def matches(facts):
            return (abs(facts["zoom"] - zoom) < 0.01 and facts["lang"] == language
                    and len(facts["names"]) == len(self.wanted(facts)["names"]))
        facts = self.wait_for(matches, name)
        if facts is None:
            return None
        wanted = self.wanted(facts)
        problems = [problem for shown, row in zip(facts["names"], wanted["names"])
                    for problem in name_problems(shown, row, zoom)]
        if not facts["layerHidden"]:
            problems.append("a screen reader meets the names: their layer is not aria-hidden")
        passed = self.report.verdict(name, problems, f"the {len(facts['names'])} names of {facts['lang']} at "
                                                     f"{facts['readOut']!r} lie at the core's boxes at zoom {zoom}, "
                                                     f"each fitting it, at its anchor")
        return facts if passed else None

    def wanted(self, facts):
        return self.table[(facts["lang"], self.position(facts))]

    def expect_no_names(self, name):
        if self.wait_for(lambda facts: not facts["names"], name) is not None:
            self.report.ok(f"{name}: no names on the picture")

    def expect_screen(self, name, facts):
        """On the screen, the window differs from the scene's canvas only
        inside the names' boxes; every text shows inside its box, and each
        disc is its colour at its middle and not at its box's corners."""
        zoom = round(facts["zoom"])
        pixels, left, top, ratio = self.browser.run(CANVAS)
        if ratio != 1:
            self.report.fail(f"{name}: the browser runs at devicePixelRatio {ratio}, not 1")
            return
        canvas = rgba_to_rgb(base64.b64decode(pixels))
        width, height, rows = png_pixels(self.browser.screenshot())
        scene_width, scene_height = SCENE
        left, top = round(left), round(top)
        if left + scene_width * zoom > width or top + scene_height * zoom > height:
            self.report.fail(f"{name}: the screenshot of {width} x {height} does not hold the window")
            return
        boxes = [row["box"] for row in self.wanted(facts)["names"]]
        inside = {index: 0 for index in range(len(boxes))}
        stray = []
        cx, cy, cw, ch = CONTROLS
        for y in range(scene_height):
            line = canvas[y * scene_width * 3:(y + 1) * scene_width * 3]
            expected = b"".join(line[x * 3:x * 3 + 3] * zoom for x in range(scene_width))
            for dy in range(zoom):
                row = bytes(rows[top + y * zoom + dy][left * 3:(left + scene_width * zoom) * 3])
                if row == expected:
                    continue
                for device_x in range(scene_width * zoom):
                    if row[device_x * 3:device_x * 3 + 3] == expected[device_x * 3:device_x * 3 + 3]:
                        continue
                    x = device_x // zoom
                    if cx <= x < cx + cw and cy <= y < cy + ch:
                        continue
                    owners = [index for index, (bx, by, bw, bh) in enumerate(boxes)
                              if bx <= x < bx + bw and by <= y < by + bh]
                    for index in owners:
                        inside[index] += 1
                    if not owners:
                        stray.append((x, y))
        problems = []
        if stray:
            problems.append(f"{len(stray)} pixels differ from the canvas outside every name's box, "
                            f"first at {stray[:5]}")
        blank = [boxes[index] for index, count in inside.items() if not count]
        if blank:
            problems.append(f"nothing shows in the boxes {blank}")
        for row in self.wanted(facts)["names"]:
            if "disc" not in row:
                continue
            bx, by, bw, bh = row["box"]
            middle = rows[top + (by * 2 + bh) * zoom // 2][(left + (bx * 2 + bw) * zoom // 2) * 3:][:3]
            corner = rows[top + by * zoom][(left + bx * zoom) * 3:][:3]
            if list(middle) != row["disc"] or list(corner) == row["disc"]:
                problems.append(f"the disc at {row['box']} is {list(middle)} at its middle and "
                                f"{list(corner)} at its corner")
        self.report.verdict(name, problems, f"at zoom {zoom} the screen is the canvas but inside the names' "
                                            f"boxes, where each shows; the discs are round and of their colours")

    # The caption and the form's size

    def expect_caption(self, name, zoom=1, language="cs"):
        """The caption of the state on show under the scene, the form's box
        grown by its height, the toolbar below it."""
        def settled(facts):
            return (abs(facts["zoom"] - zoom) < 0.01 and facts["caption"]["shown"] and facts["lang"] == language
                    and facts["caption"]["text"] == self.wanted(facts)["caption"]["text"])
        facts = self.wait_for(settled, name)
        if facts is None:
            return
        wanted = self.wanted(facts)["caption"]
        caption = facts["caption"]
        box = wanted["box"]
        height = box[1] + box[3]
        problems = []
        if caption["text"] != facts["description"]:
            problems.append(f"the caption says {caption['text']!r}, the scene's description {facts['description']!r}")
        if not near(caption["box"], box):
            problems.append(f"the caption lies at {caption['box']}, not {box}")
        if caption["fit"][0] > caption["fit"][1]:
            problems.append(f"the caption's text is {caption['fit'][0]} px high in {caption['fit'][1]}")
        if caption["announced"] or caption["hidden"]:
            problems.append("the caption is in a live region or hidden from a screen reader")
        if not near(facts["form"], [FORM_WIDTH * zoom, height * zoom], 0.01):
            problems.append(f"the form's box is {facts['form']}, not {FORM_WIDTH} x {height} at zoom {zoom}")
        if not facts["fullScreen"] and facts["toolbarTop"] < facts["formBottom"] - 0.01:
            problems.append(f"the toolbar begins {facts['toolbarTop']} px below the form's top, "
                            f"inside its {facts['formBottom']}")
        self.report.verdict(name, problems, f"the caption at {box} reads the description of "
                                            f"{facts['readOut']!r}; the form is {FORM_WIDTH} x {height} at zoom "
                                            f"{zoom}, the toolbar below")

    def expect_no_caption(self, name, zoom=1):
        size = [FORM_WIDTH * zoom, SCENE[1] * zoom]
        facts = self.wait_for(lambda facts: not facts["caption"]["shown"] and near(facts["form"], size, 0.01)
                              and (facts["fullScreen"] or facts["toolbarTop"] >= facts["formBottom"] - 0.01),
                              name)
        if facts is not None:
            self.report.ok(f"{name}: no caption, the form {FORM_WIDTH} x {SCENE[1]} at zoom {zoom}, "
                           f"the toolbar below")

    # The switches

    def expect_pressed(self, name, pressed):
        """aria-pressed of the buttons L, D, V, given as a dictionary of bools."""
        want = {key: "true" if on else "false" for key, on in pressed.items()}
        shown = poll(lambda: self.browser.run(PRESSED), lambda shown: shown == want, CHANGE_SECONDS)
        if shown != want:
            self.report.fail(f"{name}: the buttons L, D, V have aria-pressed {shown}, not {want}")
            return False
        return True


def check_states(checks):
    """L and D on, then the names and the caption through the states, at
    zoom 2 and in English."""
    report = checks.report
    facts = checks.facts()
    if facts["names"] or facts["caption"]["shown"] or not near(facts["form"], [FORM_WIDTH, SCENE[1]], 0.01):
        report.fail(f"with no aid chosen the page shows names {facts['names']}, the caption "
                    f"{facts['caption']}, a form of {facts['form']}")
    checks.expect_pressed("at the start", {"L": False, "D": False, "V": False})
    checks.press("l")
    if checks.expect_pressed("L", {"L": True, "D": False, "V": False}):
        facts = checks.expect_names("L at 0 V")
        if facts:
            checks.expect_screen("the names at 0 V", facts)
    checks.press("d")
    if checks.expect_pressed("D", {"L": True, "D": True, "V": False}):
        checks.expect_caption("D at 0 V")
    for name, key, position in [("ArrowRight", ARROW_RIGHT, 1), ("End", END, 3), ("Home", HOME, -1),
                                ("End and ArrowLeft", None, 2)]:
        if key is None:
            if not checks.go(name, END, 3):
                return
            key = ARROW_LEFT
        if not checks.go(name, key, position):
            return
        name = f"{name} to {CAPTIONS[position]!r}"
        checks.expect_names(name)
        checks.expect_caption(name)

    checks.press("+", ctrl=True)
    facts = checks.expect_names("Ctrl+plus at 0.4 V", zoom=2)
    if facts:
        checks.expect_screen("the names at 0.4 V", facts)
    checks.expect_caption("Ctrl+plus at 0.4 V", zoom=2)
    checks.press("0", ctrl=True)
    checks.expect_caption("Ctrl+0", zoom=1)

    checks.choose_language("en")
    checks.expect_names("English from the list at 0.4 V", language="en")
    checks.expect_caption("English from the list at 0.4 V", language="en")
    if checks.go("ArrowRight in English", ARROW_RIGHT, 3):
        checks.expect_names("ArrowRight in English", language="en")
        checks.expect_caption("ArrowRight in English", language="en")
    checks.choose_language("cs")
    checks.expect_names("Czech from the list at 0.6 V")


def check_switches(checks):
    """Clicks and keys turn each aid off and on; a click leaves the focus
    on the selector."""
    steps = [
        ("a click on L", lambda: checks.click('aria-keyshortcuts="L"'), {"L": False, "D": True, "V": False}),
        ("a click on D", lambda: checks.click('aria-keyshortcuts="D"'), {"L": False, "D": False, "V": False}),
        ("a click on V", lambda: checks.click('aria-keyshortcuts="V"'), {"L": False, "D": False, "V": True}),
        ("V", lambda: checks.press("v"), {"L": False, "D": False, "V": False}),
        ("a click on L again", lambda: checks.click('aria-keyshortcuts="L"'), {"L": True, "D": False, "V": False}),
        ("L", lambda: checks.press("l"), {"L": False, "D": False, "V": False}),
    ]
    for name, act, pressed in steps:
        act()
        if not checks.expect_pressed(name, pressed):
            return
        if not poll(checks.focused, bool, CHANGE_SECONDS):
            checks.report.fail(f"{name}: the focus is not on the selector")
            return
        facts = checks.facts()
        if bool(facts["names"]) != pressed["L"] or facts["caption"]["shown"] != pressed["D"]:
            checks.report.fail(f"{name}: {len(facts['names'])} names, the caption "
                               f"{'shown' if facts['caption']['shown'] else 'hidden'}, with {pressed}")
            return
    checks.report.ok("clicks and keys switch the names, the caption and the voice, aria-pressed following, "
                     "the focus staying on the selector")


def check_memory(checks):
    """Each step: keys pressed, then the page opened at an address; the
    buttons' states after it. It begins with every aid off."""
    steps = [
        ("L and D, then a reload", "ld", "", {"L": True, "D": True, "V": False}),
        ("L, D and V, then a reload", "ldv", "", {"L": False, "D": False, "V": True}),
        ("V, then ?labels&caption", "v", "?labels&caption", {"L": True, "D": True, "V": False}),
        ("a reload without them", "", "", {"L": True, "D": True, "V": False}),
        ("L and D, then ?voice=1", "ld", "?voice=1", {"L": False, "D": False, "V": True}),
        ("V, then a reload", "v", "", {"L": False, "D": False, "V": False}),
    ]
    now = {"L": False, "D": False, "V": False}
    for name, keys, address, pressed in steps:
        for key in keys:
            checks.press(key)
            now[key.upper()] = not now[key.upper()]
        if not checks.expect_pressed(f"{name}: before it", now):
            return
        checks.browser.open(URL + address)
        if not page_check.wait_for_page(checks.browser):
            checks.report.fail(f"{name}: the page did not open")
            return
        if not checks.expect_pressed(name, pressed):
            return
        now = pressed
        facts = checks.facts()
        if bool(facts["names"]) != pressed["L"] or facts["caption"]["shown"] != pressed["D"]:
            checks.report.fail(f"{name}: {len(facts['names'])} names, the caption "
                               f"{'shown' if facts['caption']['shown'] else 'hidden'}")
            return
        checks.report.ok(f"{name}: the names {'on' if pressed['L'] else 'off'}, the caption "
                         f"{'on' if pressed['D'] else 'off'}, the voice {'on' if pressed['V'] else 'off'}")


# A screen of this size fits the form twice over without the caption, and
# only once with it.
SCREEN = (1800, 1100)


def check_full_screen(report, table):
    """In full screen the zoom is the largest that fits the form, with the
    caption and without it."""
    browser = Chromium(report, "full-screen")
    try:
        width, height = SCREEN
        browser.cdp("Emulation.setDeviceMetricsOverride", width=1900, height=1000, deviceScaleFactor=1,
                    mobile=False, screenWidth=width, screenHeight=height)
        browser.open(URL + "?labels")
        if not page_check.wait_for_page(browser):
            report.fail("full screen: the page did not open")
            return
        checks = Checks(browser, report, table)
        checks.click('aria-keyshortcuts="F"')
        if not poll(lambda: browser.run("() => !!document.fullscreenElement"), bool, CHANGE_SECONDS):
            report.fail("full screen: the button does not enter it")
            return
        fitting = [min(width // FORM_WIDTH, height // rows) for rows in (SCENE[1], SCENE[1] + 104)]
        checks.expect_no_caption("full screen", zoom=fitting[0])
        checks.expect_names("full screen", zoom=fitting[0])
        checks.press("d")
        checks.expect_caption("D in full screen", zoom=fitting[1])
        checks.expect_names("D in full screen", zoom=fitting[1])
        checks.press("d")
        checks.expect_no_caption("D again in full screen", zoom=fitting[0])
    finally:
        browser.close()


def open_browser(report):
    if ENGINE == "chromium":
        return Chromium(report, "aids")
    # Firefox would reach for the system's speech server; the page then
    # finds no voice, which is all these checks need.
    browser = Firefox(report, "aids", 1, preferences={"media.webspeech.synth.enabled": False})
    browser.call("browsingContext.setViewport", context=browser.context,
                 viewport={"width": 1900, "height": 1000})
    return browser


def main():
    if ENGINE not in ("chromium", "firefox"):
        print(f"FAIL: no browser {ENGINE!r}: chromium or firefox")
        return 2
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report(f"aids-check-{ENGINE}")
    table = load_table(NAMES_TABLE)
    with driven(report):
        browser = open_browser(report)
        try:
            browser.open(URL)
            if not page_check.wait_for_page(browser):
                report.fail(f"the page did not open within {page_check.PAGE_SECONDS} s")
            else:
                checks = Checks(browser, report, table)
                check_states(checks)
                check_switches(checks)
                check_memory(checks)
        finally:
            browser.close()
        if ENGINE == "chromium":
            check_full_screen(report, table)
    return report.finish(f"aids test in {ENGINE}")


if __name__ == "__main__":
    sys.exit(main())
