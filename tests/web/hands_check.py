#!/usr/bin/python3
"""The page in every hand: in Chromium's emulation of phones and a tablet
and in windows at device pixel ratios 1 and 2, or in Firefox at ratio 2.

- The form fills its room. A phone in portrait shows it across 95-100 % of
  its width; a phone in landscape and a tablet show it whole, on at least
  60 % of the screen; a laptop at ratio 2 at least 873 CSS px wide; a window
  at ratio 1 where it fits once at exactly 873 x 489, and a larger one at
  the largest whole zoom; a phone too narrow for one device pixel a picture
  pixel at exactly that, the form scrolling in its own box.
- The browser never zooms the page out, and the page never scrolls sideways.
- Sharp: inside the scene, the screen holds no colour that the scene's
  canvas does not; below a ratio of 2 each picture pixel is a whole number
  of device pixels.
- A finger, on the phone: taps 11 CSS px above and below the selector's
  middle line step it both ways, one 14 px off does nothing, and a drag that
  starts 11 px below the thumb moves it. A click lands on the picture pixel
  under it at the phone's fractional size, and the names lie at the core's
  boxes (names_table). Turned to landscape, the phone fits the form again.
- The letter keys on a Ukrainian layout: key events that carry a Cyrillic
  letter and the place (KeyboardEvent.code) of S, L, D, V, F or C run their
  commands, Ctrl+C and Ctrl+S too. Chromium sends them as a keyboard does;
  Firefox's WebDriver names no place for a letter outside a US layout, so
  there the page is handed such events by script, and full screen, which a
  browser grants only to a person's own key, is left to Chromium.

  hands_check.py chromium|firefox <skrzevid.html> <names_table>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import os
import pathlib
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from drivers import Chromium, Firefox, driven  # noqa: E402
from names import CONTROLS, FACTS, load_table, name_problems  # noqa: E402
from page_check import (CANVAS_RGBA, CAPTIONS, CHANGE_SECONDS, SCENE, Report, png_pixels, poll,  # noqa: E402
                        rgba_to_rgb)

ENGINE, PAGE, NAMES_TABLE = sys.argv[1:4]
URL = pathlib.Path(PAGE).resolve().as_uri()
BAR = (32, 440, 121, 17)   # the selector in form pixels: left, top, width, height
BAR_MIDDLE = BAR[1] + BAR[3] / 2
RIGHT_ARROW, LEFT_ARROW = 112, 8   # from the selector's left end, in its pixels
THUMB_MIDDLE = 43                  # at 0 V
REACH = 12                         # CSS px from the middle line that a finger may miss by
VALUE = "() => document.querySelector('[role=slider]').getAttribute('aria-valuetext')"
PICTURE_SECONDS = 15               # for a picture to be made and handed over
OVERLAY_SCROLL_BAR = 6             # CSS px: the most that a phone's scroll bar covers

# The page's room and how the form lies in it, in CSS pixels.
ROOM = """() => {
    const form = document.querySelector('.form').getBoundingClientRect();
    const stage = document.querySelector('.form').parentElement.parentElement;
    return {width: innerWidth, height: innerHeight, ratio: devicePixelRatio, scale: visualViewport.scale,
            pageWidth: document.scrollingElement.scrollWidth,
            form: [form.left, form.top, form.width, form.height],
            stage: [stage.scrollWidth, stage.clientWidth], stageHeight: stage.getBoundingClientRect().height};
}"""
PRESSED = """() => document.querySelector('[role=toolbar] button[aria-keyshortcuts="%s"]')
                        .getAttribute('aria-pressed') === 'true'"""
# A key as a layout gives it, handed to the focused element by script.
SCRIPTED_KEY = """() => {
    const event = new KeyboardEvent('keydown', {key: %s, code: %s, ctrlKey: %s, bubbles: true, cancelable: true});
    document.activeElement.dispatchEvent(event);
    return event.defaultPrevented;
}"""
CLIPBOARD_HAS_PICTURE = """async () => {
    for (const item of await navigator.clipboard.read())
        if (item.types.includes('image/png'))
            return true;
    return false;
}"""


@dataclass
class Device:
    name: str
    width: int
    height: int
    ratio: float
    phone: bool      # Chromium's emulation of a phone or tablet, with touch
    fill: str        # how the form must fill the room: a key of FILLS


def fill_problem(fill, room):
    """What is wrong with how the form fills the room, or None."""
    left, top, width, height = room["form"]
    room_width, room_height, ratio = room["width"], room["height"], room["ratio"]
    whole = left >= 0 and top >= 0 and left + width <= room_width + 0.01 and top + height <= room_height + 0.01
    if fill == "across":
        share = width / room_width
        return None if 0.95 <= share <= 1 else f"the form is {width:.1f} CSS px across {room_width}: {share:.0%}"
    if fill == "whole":
        share = width * height / (room_width * room_height)
        if not whole:
            return f"the form at {room['form']} is not whole in {room_width} x {room_height}"
        return None if share >= 0.6 else f"the form takes {share:.0%} of the screen"
    if fill == "wide":
        return None if width >= SCENE[0] and whole else f"the form is {width:.1f} CSS px wide at {room['form']}"
    if fill == "fitted":  # as large as it fits: whole, and touching the room's side or foot
        if not whole:
            return f"the form at {room['form']} is not whole in {room_width} x {room_height}"
        return None if width >= room_width - 1 or top + height >= room_height - 60 else \
            f"the form at {room['form']} leaves room around it"
    if fill.startswith("zoom "):
        zoom = int(fill.split()[1])
        wanted = [SCENE[0] * zoom / ratio, SCENE[1] * zoom / ratio]
        return None if [width, height] == wanted else f"the form is {width} x {height}, not {wanted}"
    raise ValueError(fill)


DEVICES = [
    Device("a phone in portrait", 390, 844, 3, True, "across"),
    Device("a phone in landscape", 844, 390, 3, True, "whole"),
    Device("a small Android phone", 360, 740, 2, True, "zoom 1"),  # 720 device px: less than one a pixel
    Device("a tablet", 1024, 768, 2, True, "whole"),
    Device("a laptop at ratio 2", 1440, 900, 2, False, "wide"),
    Device("a window at ratio 1", 1280, 800, 1, False, "zoom 1"),
    Device("a projector's window at ratio 1", 1920, 1080, 1, False, "zoom 2"),
]


class Page:
    """The page in one browser, with a finger and a keyboard of a layout."""

    def __init__(self, browser, report):
        self.browser, self.report = browser, report

    def run(self, function):
        return self.browser.run(function)

    def room(self):
        return self.run(ROOM)

    def value(self):
        return self.run(VALUE)

    def expect_value(self, name, position):
        shown = poll(self.value, lambda text: text == CAPTIONS[position], CHANGE_SECONDS)
        if shown == CAPTIONS[position]:
            self.report.ok(f"{name}: the selector is at {shown!r}")
            return True
        self.report.fail(f"{name}: the selector says {shown!r}, not {CAPTIONS[position]!r}")
        return False

    def point(self, x, y):
        """The page's point of the form's point (x, y), in CSS pixels."""
        left, top, width, _ = self.room()["form"]
        scale = width / SCENE[0]
        return left + x * scale, top + y * scale

    def bar_point(self, x, off=0):
        """The selector's pixel column `x`, `off` CSS px below its middle line."""
        page_x, page_y = self.point(BAR[0] + x + 0.5, BAR_MIDDLE)
        return page_x, page_y + off

    # The fill and the sharpness

    def check_room(self, device):
        room = poll(self.room, lambda room: fill_problem(device.fill, room) is None, CHANGE_SECONDS)
        name = f"{device.name}, {device.width} x {device.height} at {device.ratio}"
        problems = []
        if room["ratio"] != device.ratio:
            problems.append(f"the browser runs at devicePixelRatio {room['ratio']}")
        if room["width"] != device.width or room["scale"] != 1:
            problems.append(f"the browser zoomed the page out: {room['width']} CSS px wide at scale {room['scale']}")
        if room["pageWidth"] > room["width"]:
            problems.append(f"the page scrolls sideways: {room['pageWidth']} CSS px in {room['width']}")
        problem = fill_problem(device.fill, room)
        if problem:
            problems.append(problem)
        left, top, width, height = room["form"]
        passed = self.report.verdict(name, problems, f"the form is {width:.1f} x {height:.1f} CSS px at "
                                                     f"({left:.0f}, {top:.0f}), no sideways scroll, no zooming out")
        return room if passed else None

    def check_sharp(self, name, room):
        """Inside the scene, but for the panel of the read-out and the
        selector, the screen holds only the canvas's colours; below a
        ratio of 2 each picture pixel is a whole number of device pixels."""
        ratio = room["ratio"]
        left, top, width, _ = room["form"]
        scale = width / SCENE[0] * ratio   # device pixels a picture pixel
        problems = []
        if ratio < 2 and abs(scale - round(scale)) > 1e-6:
            problems.append(f"a picture pixel is {scale} device pixels")
        canvas = rgba_to_rgb(base64.b64decode(self.run(CANVAS_RGBA)))
        colours = {bytes(canvas[i:i + 3]) for i in range(0, len(canvas), 3)}
        shot_width, shot_height, rows = png_pixels(self.browser.screenshot())
        cx, cy, cw, ch = CONTROLS
        # The scene's edge may share a device pixel with the page around it.
        first_x, last_x = max(0, int(left * ratio) + 1), min(shot_width, int((left + width) * ratio) - 1)
        first_y, last_y = max(0, int(top * ratio) + 1), min(shot_height, int((top + SCENE[1] * width / SCENE[0])
                                                                                * ratio) - 1)
        if room["stage"][0] > room["stage"][1]:
            # The form scrolls in its own box: a phone lays its scroll bar
            # over the foot of that box.
            last_y = min(last_y, int((top + room["stageHeight"] - OVERLAY_SCROLL_BAR) * ratio))
        strays = {}
        for y in range(first_y, last_y):
            row = rows[y]
            form_y = (y / ratio - top) * SCENE[0] / width
            in_panel_rows = cy - 1 <= form_y < cy + ch + 1
            for x in range(first_x, last_x):
                colour = bytes(row[x * 3:x * 3 + 3])
                if colour in colours:
                    continue
                form_x = (x / ratio - left) * SCENE[0] / width
                if in_panel_rows and cx - 1 <= form_x < cx + cw + 1:
                    continue
                strays.setdefault(colour.hex(), (x, y))
        if strays:
            problems.append(f"{len(strays)} colours on screen that the canvas does not hold, "
                            f"such as {list(strays.items())[:4]}")
        self.report.verdict(name, problems, f"sharp, {scale:.3f} device pixels a picture pixel, no colour "
                                            f"that the picture lacks")

    # A finger

    def touch(self, kind, *points):
        self.browser.cdp("Input.dispatchTouchEvent", type=kind,
                         touchPoints=[{"x": round(x, 2), "y": round(y, 2)} for x, y in points])

    def tap(self, point):
        self.touch("touchStart", point)
        self.touch("touchEnd")

    def check_finger(self):
        """Taps off the bar's line step it, as far as a finger may miss;
        a drag from below the thumb takes it along."""
        for name, point, position in [
            (f"a tap {REACH - 1} px above the right arrow", self.bar_point(RIGHT_ARROW, -(REACH - 1)), 1),
            (f"a tap {REACH - 1} px below the left arrow", self.bar_point(LEFT_ARROW, REACH - 1), 0),
            (f"a tap {REACH - 1} px below the left arrow again", self.bar_point(LEFT_ARROW, REACH - 1), -1),
        ]:
            self.tap(point)
            self.expect_value(name, position)
        name = f"a tap {REACH + 2} px below the right arrow, beyond a finger's reach"
        self.tap(self.bar_point(RIGHT_ARROW, REACH + 2))
        if poll(self.value, lambda text: text != CAPTIONS[-1], 1) != CAPTIONS[-1]:
            self.report.fail(f"{name}: the selector moved to {self.value()!r}")
        else:
            self.report.ok(f"{name}: the selector stays")
        # The thumb lies at its left end at -0.1 V: a drag from under it to the right end.
        start = self.bar_point(THUMB_MIDDLE - 17, REACH - 1)
        points = [self.bar_point(x, REACH - 1) for x in range(THUMB_MIDDLE - 17, 121, 8)]
        self.touch("touchStart", start)
        for point in points:
            self.touch("touchMove", point)
        self.touch("touchEnd")
        self.expect_value(f"a drag from {REACH - 1} px below the thumb to the right end", 3)

    def check_click_and_names(self, table):
        """At a fractional size, a click on a pixel of the left arrow steps
        down, and the names lie at the core's boxes."""
        left, top, width, _ = self.room()["form"]
        page_x, page_y = self.point(BAR[0] + LEFT_ARROW + 0.5, BAR_MIDDLE)
        self.browser.click(page_x, page_y)
        self.expect_value(f"a click on the left arrow at {width / SCENE[0]:.3f} CSS px a picture pixel", 2)
        self.press_letter("l", "KeyL")
        facts = poll(lambda: self.run(FACTS), lambda facts: facts["names"], CHANGE_SECONDS)
        wanted = table[(facts["lang"], 2)]["names"]
        problems = [problem for shown, row in zip(facts["names"], wanted)
                    for problem in name_problems(shown, row, facts["zoom"])]
        if len(facts["names"]) != len(wanted):
            problems.append(f"{len(facts['names'])} names on show, not {len(wanted)}")
        self.report.verdict(f"the names at {facts['zoom']:.3f} CSS px a picture pixel", problems,
                            f"the {len(wanted)} names lie at the core's boxes")
        self.press_letter("l", "KeyL")

    def check_turn(self, device):
        """The phone turned: the form fits the landscape room."""
        self.browser.cdp("Emulation.setDeviceMetricsOverride", width=device.height, height=device.width,
                         deviceScaleFactor=device.ratio, mobile=True,
                         screenOrientation={"type": "landscapePrimary", "angle": 90})
        turned = Device(device.name + " turned to landscape", device.height, device.width, device.ratio, True,
                        "whole")
        room = self.check_room(turned)
        if room:
            self.check_sharp(turned.name, room)

    # A Ukrainian keyboard

    def press_letter(self, letter, place, ctrl=False):
        """A key that gives `letter` at `place`, as the layout on show gives it."""
        if ENGINE == "firefox":
            self.run(SCRIPTED_KEY % (repr(letter), repr(place), "true" if ctrl else "false"))
            return
        event = {"key": letter, "code": place, "modifiers": 2 if ctrl else 0}
        text = {} if ctrl else {"text": letter, "unmodifiedText": letter}
        self.browser.cdp("Input.dispatchKeyEvent", type="keyDown", **event, **text)
        self.browser.cdp("Input.dispatchKeyEvent", type="keyUp", **event)

    def check_cyrillic(self, downloads):
        """Each letter command by the key where its letter sits."""
        commands = [
            ("\u0456", "KeyS", "S: slow motion", lambda: "zpomaleno" in self.run("() => document.title")),
            ("\u0434", "KeyL", "L: the names", lambda: self.run(PRESSED % "L")),
            ("\u0432", "KeyD", "D: the caption", lambda: self.run(PRESSED % "D")),
            ("\u043c", "KeyV", "V: the voice", lambda: self.run(PRESSED % "V")),
        ]
        for letter, place, name, done in commands:
            self.press_letter(letter, place)
            self.expect(f"on a Ukrainian layout, {letter} ({place}), {name}", done)
        if ENGINE == "chromium":
            self.browser.grant_clipboard()
            self.press_letter("\u0441", "KeyC", ctrl=True)
            self.expect("on a Ukrainian layout, Ctrl+\u0441 (KeyC), Ctrl+C: the picture on the clipboard",
                        lambda: self.browser.run_async(CLIPBOARD_HAS_PICTURE), PICTURE_SECONDS)
        self.press_letter("\u0456", "KeyS", ctrl=True)
        self.expect("on a Ukrainian layout, Ctrl+\u0456 (KeyS), Ctrl+S: the picture saved",
                    lambda: any(name.endswith(".png") for name in os.listdir(downloads)), PICTURE_SECONDS)
        if ENGINE == "chromium":
            self.press_letter("\u0430", "KeyF")
            self.expect("on a Ukrainian layout, \u0430 (KeyF), F: full screen",
                        lambda: self.run("() => !!document.fullscreenElement"))

    def expect(self, name, done, seconds=CHANGE_SECONDS):
        if poll(done, bool, seconds):
            self.report.ok(name)
        else:
            self.report.fail(f"{name}: it did not happen within {seconds} s")


def open_fitted(browser, report, device):
    """The page open in `browser`, its fill and sharpness checked; None
    where it did not open."""
    browser.open(URL)
    page = Page(browser, report)
    if not page_check.wait_for_page(browser):
        report.fail(f"{device.name}: the page did not open")
        return None
    room = page.check_room(device)
    if room:
        page.check_sharp(device.name, room)
    return page


def chromium_checks(report, table):
    downloads = os.path.join(report.work, "downloads")
    os.makedirs(downloads)
    for device in DEVICES:
        flags = () if device.phone else (f"--force-device-scale-factor={device.ratio}",)
        browser = Chromium(report, device.name.replace(" ", "-"), flags,
                           viewport=(device.width, device.height),
                           device=(device.width, device.height, device.ratio) if device.phone else None)
        try:
            page = open_fitted(browser, report, device)
            if page and device.name == "a phone in portrait":
                page.check_finger()
                page.check_click_and_names(table)
                page.check_turn(device)
            if page and device.name == "a window at ratio 1":
                browser.allow_downloads(downloads)
                page.check_cyrillic(downloads)
        finally:
            browser.close()


def firefox_checks(report):
    downloads = os.path.join(report.work, "downloads")
    os.makedirs(downloads)
    browser = Firefox(report, "ratio2", 2, downloads=downloads)
    try:
        device = Device("Firefox at ratio 2", 1280, 800, 2, False, "fitted")
        browser.call("browsingContext.setViewport", context=browser.context,
                     viewport={"width": device.width, "height": device.height})
        page = open_fitted(browser, report, device)
        if page:
            page.check_cyrillic(downloads)
    finally:
        browser.close()


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report(f"hands-check-{ENGINE}")
    with driven(report):
        if ENGINE == "chromium":
            chromium_checks(report, load_table(NAMES_TABLE))
        else:
            firefox_checks(report)
    return report.finish(f"The page in every hand, in {ENGINE}")


if __name__ == "__main__":
    sys.exit(main())
