#!/usr/bin/python3
"""What a teacher takes from the page into a lesson, in Chromium (headless)
or in Firefox (in a window on an X screen, whose clipboard holds pictures;
a headless one holds text only), held to the native core (canvas_check):

- a start at the view the address asks for: the scene is the core's for
  the same start, and the read-out, the zoom, the language, the clock and
  the aids are as asked; a paused one stays still;
- the picture: Ctrl+C and the toolbar's button put a PNG on the clipboard,
  Ctrl+S and its button download one named after the state; each is the
  core's render at the zoom, with the names and the caption where they
  show, at devicePixelRatio 1 in Chromium and 2 in Firefox;
- a clipboard that the browser refuses (a permission denied, no
  ClipboardItem): the line under the form says so and offers the file, whose
  button downloads it;
- a bad parameter: the page opens as if it were absent, and the console and
  the line under the form say which;
- "Copy a link to this view": the page's own address with the view, which
  in a new tab opens the same scene;
- ?fullscreen, in Chromium: full screen at the first key or click, and not
  at all where that key is Escape;
- no errors in the console, such as a blocked load.

  lesson_check.py chromium|firefox <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import json
import os
import pathlib
import subprocess
import sys
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from drivers import Chromium, Firefox, driven  # noqa: E402
from page_check import (ANIMATED, ARROW_LEFT, ARROW_RIGHT, CAPTIONS, CHANGE_SECONDS, SCENE, Path,  # noqa: E402
                        Report, canvas_check, png_pixels, poll, read_page, write_ppm)

ENGINE, PAGE, CANVAS_CHECK = sys.argv[1:4]
URL = pathlib.Path(PAGE).resolve().as_uri()
RATIO = {"chromium": 1, "firefox": 2}
ESCAPE = "\ue00c"  # WebDriver's key value
# For a picture to be made, encoded and handed over: a few hundred
# milliseconds at zoom 1, more than a second at zoom 3.
PICTURE_SECONDS = 15
LINK_BUTTON = {"cs": "Kopírovat odkaz na tento pohled", "en": "Copy a link to this view"}

# What the page shows of the view: the toolbar's toggles by their keys (the
# pause button by its label, Resume while paused), the zoom as device
# pixels per form pixel, the line under the form.
FACTS = """() => {
    const form = document.querySelector('.form');
    const button = (keys) => document.querySelector(`[role=toolbar] button[aria-keyshortcuts="${keys}"]`);
    const pressed = (keys) => button(keys).getAttribute('aria-pressed') === 'true';
    const notice = document.querySelector('div.notice');
    const offer = notice.querySelector('button');
    return {
        readOut: document.querySelector('.label').textContent,
        zoom: Math.round(form.getBoundingClientRect().width * devicePixelRatio / %d * 100) / 100,
        lang: document.documentElement.lang,
        paused: ['Pokračovat', 'Resume'].includes(button('Space').textContent),
        slow: pressed('S'), labels: pressed('L'), caption: pressed('D'),
        notice: notice.hidden ? null : notice.firstChild.textContent,
        offer: notice.hidden || offer.hidden ? null : offer.textContent,
        fullScreen: !!document.fullscreenElement,
    };
}""" % SCENE[0]

# The middle of an element, brought into the viewport, for a real click.
CENTRE = """() => {
    const element = %s;
    element.scrollIntoView({block: 'center', inline: 'center'});
    const box = element.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
}"""
BUTTON_BY_KEYS = "document.querySelector('[role=toolbar] button[aria-keyshortcuts=\"%s\"]')"
BUTTON_BY_LABEL = "[...document.querySelectorAll('[role=toolbar] button')].find((b) => b.textContent === %s)"
OFFER_BUTTON = "document.querySelector('div.notice button')"

# The clipboard as the page reads it: its PNG, base64, or null.
PAGE_CLIPBOARD_PNG = """async () => {
    for (const item of await navigator.clipboard.read()) {
        if (!item.types.includes('image/png'))
            continue;
        const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
    }
    return null;
}"""


def read_out(position, language):
    caption = CAPTIONS[position]
    return caption if language == "cs" else caption.replace("Napětí", "Voltage").replace(",", ".")


@dataclass
class View:
    """What a page shows at a start, as FACTS reads it."""
    position: int
    lang: str = "cs"
    zoom: int = 1
    paused: bool = False
    slow: bool = False
    labels: bool = False
    caption: bool = False
    notice: list = field(default_factory=list)  # what the line under the form must name

    def differences(self, facts):
        want = {"readOut": read_out(self.position, self.lang), "zoom": self.zoom,
                "lang": self.lang, "paused": self.paused, "slow": self.slow, "labels": self.labels,
                "caption": self.caption, "offer": None, "fullScreen": False}
        out = [f"{key} is {facts[key]!r}, not {value!r}" for key, value in want.items() if facts[key] != value]
        if not self.notice and facts["notice"] is not None:
            out.append(f"the line under the form says {facts['notice']!r}")
        missing = [given for given in self.notice if given not in (facts["notice"] or "")]
        if missing:
            out.append(f"the line under the form, {facts['notice']!r}, does not name {missing}")
        return out

    def aids(self):
        return [name for name, on in (("labels", self.labels), ("caption", self.caption)) if on]


class Lesson:
    """One browser, its downloads folder, its clipboard and its console."""

    def __init__(self, report):
        self.report = report
        self.downloads = os.path.join(report.work, "downloads")
        os.makedirs(self.downloads)
        if ENGINE == "chromium":
            self.browser = Chromium(report, "lesson")
            self.browser.allow_downloads(self.downloads)
            self.browser.grant_clipboard()
        else:
            # The test reads and empties the clipboard without a person's key.
            self.browser = Firefox(report, "lesson", RATIO[ENGINE], downloads=self.downloads, headless=False,
                                   preferences={"dom.events.testing.asyncClipboard": True,
                                                "media.webspeech.synth.enabled": False})
        self.browser.watch_console()
        self.logged = []

    def close(self):
        self.browser.close()

    # The page

    def open(self, address):
        """The page at `address`, with nothing kept from an earlier one. On
        a fine screen (Firefox's, here), where the page would fit the form
        to its window at any size, the views are held at zoom 1 unless the
        address asks for another zoom after it."""
        if RATIO[ENGINE] >= 2:
            address = "?zoom=1" + ("&" + address[1:] if address.startswith("?") else address)
        self.browser.run("() => { try { localStorage.clear(); } catch (none) {} return 0; }")
        self.browser.open(URL + address)
        if not page_check.wait_for_page(self.browser):
            self.report.fail(f"{address}: the page did not open within {page_check.PAGE_SECONDS} s")
            return False
        return True

    def facts(self):
        return self.browser.run(FACTS)

    def expect_view(self, name, view):
        facts = poll(self.facts, lambda facts: not view.differences(facts), CHANGE_SECONDS)
        problems = view.differences(facts)
        if problems:
            self.report.fail(f"{name}: {'; '.join(problems)}")
            return None
        return facts

    def click(self, element):
        self.browser.click(*self.browser.run(CENTRE % element))

    def console(self):
        """Everything the pages wrote to the console so far."""
        self.logged += self.browser.console()
        return self.logged

    # The scene, held to the core

    def expect_scene(self, name, path, ticks=None):
        """The canvas is the core's scene after `path`, with exactly `ticks`
        in its last state where given. The page's read, or None."""
        started = time.monotonic()
        shown = read_page(self.browser, self.report)
        facts, why = canvas_check(CANVAS_CHECK, "state", shown["picture"], path.arguments(ticks))
        if facts is None:
            self.report.fail(f"{name}: the canvas is not the core's scene: {why}")
            return None
        path.learn([int(count) for count in facts["ticks"].split()], started)
        return shown

    def expect_moving(self, name, path, shown):
        """A later frame of an animated scene, again the core's."""
        later = poll(lambda: read_page(self.browser, self.report),
                     lambda later: later["pixels"] != shown["pixels"], CHANGE_SECONDS)
        if later["pixels"] == shown["pixels"]:
            self.report.fail(f"{name}: the scene stands still for {CHANGE_SECONDS} s")
            return False
        return self.expect_scene(f"{name}, a later frame", path) is not None

    def expect_picture(self, name, png, view, path, ticks=None):
        """A PNG that the page gave out is the core's render at the view's
        zoom and aids, after `path`."""
        try:
            width, height, rows = png_pixels(png, opaque=True)
        except ValueError as error:
            self.report.fail(f"{name}: {error}")
            return False
        picture = self.report.file("picture.ppm")
        write_ppm(picture, width, height, b"".join(bytes(row) for row in rows))
        _, why = canvas_check(CANVAS_CHECK, "picture", picture,
                              [str(view.zoom), *view.aids(), *path.arguments(ticks)])
        if why:
            self.report.fail(f"{name}: the picture is not the core's: {why}")
            return False
        self.report.ok(f"{name}: a PNG of {width} x {height}, the core's render at zoom {view.zoom}"
                       f"{' with the ' + ' and '.join(view.aids()) if view.aids() else ''}")
        return True

    # The clipboard and the downloads

    def clear_clipboard(self):
        self.browser.run_async("async () => { await navigator.clipboard.writeText(''); return 0; }")

    def clipboard_png(self):
        """The PNG on the clipboard: as the page reads it in Chromium, whose
        headless clipboard is its own; as another program reads the X
        screen's in Firefox."""
        if ENGINE == "chromium":
            text = self.browser.run_async(PAGE_CLIPBOARD_PNG)
            return base64.b64decode(text) if text else None
        targets = self.xclip("TARGETS").decode(errors="replace").split()
        return self.xclip("image/png") if "image/png" in targets else None

    def clipboard_text(self):
        if ENGINE == "chromium":
            return self.browser.run_async("async () => navigator.clipboard.readText()")
        return self.xclip("UTF8_STRING").decode()

    def xclip(self, target):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                                capture_output=True, timeout=CHANGE_SECONDS)
        return result.stdout if result.returncode == 0 else b""

    def expect_copied(self, name, act):
        """After `act`, a PNG on the clipboard, which was empty: its bytes, or None."""
        self.clear_clipboard()
        act()
        png = poll(self.clipboard_png, bool, PICTURE_SECONDS)
        if not png:
            self.report.fail(f"{name}: no PNG on the clipboard within {PICTURE_SECONDS} s")
        return png

    def expect_download(self, name, act, file_name):
        """After `act`, the one file downloaded: its bytes, or None. The
        folder is emptied for the next."""
        act()

        def done(files):
            return file_name in files and not any(f.endswith((".part", ".crdownload")) for f in files)
        files = poll(lambda: sorted(os.listdir(self.downloads)), done, PICTURE_SECONDS)
        try:
            if not done(files):
                self.report.fail(f"{name}: the downloads are {files}, not {file_name!r}, "
                                 f"after {PICTURE_SECONDS} s")
                return None
            if files != [file_name]:
                self.report.fail(f"{name}: besides {file_name!r} the downloads are {files}")
            with open(os.path.join(self.downloads, file_name), "rb") as file:
                return file.read()
        finally:
            for stale in os.listdir(self.downloads):
                os.remove(os.path.join(self.downloads, stale))


# Each start: its address, the view it opens at, the picture's file name,
# and whether the picture is taken out with the keys or with the toolbar.
STARTS = [
    ("?voltage=0.2&paused&zoom=2&labels&caption&lang=en",
     View(1, "en", zoom=2, paused=True, labels=True, caption=True), "skrzevid-0.2V.png", "keys"),
    ("?voltage=-0,1&slow&lang=cs", View(-1, slow=True), "skrzevid--0,1V.png", "buttons"),
    ("?lang=cs&zoom=3&voltage=0%2C6&paused&labels", View(3, zoom=3, paused=True, labels=True),
     "skrzevid-0,6V.png", "keys"),
]


def check_start(lesson, address, view, file_name, by):
    """The view, the scene, then the picture copied and saved; a paused
    scene has not moved by the end."""
    report = lesson.report
    since = time.monotonic()
    if not lesson.open(address) or not lesson.expect_view(address, view):
        return
    path = Path()
    if view.position:
        path.change(view.position, since)
    first = 0 if view.paused else None
    shown = lesson.expect_scene(address, path, first)
    if shown is None:
        return
    if view.position in ANIMATED and not view.paused and not lesson.expect_moving(address, path, shown):
        return
    report.ok(f"{address}: {view.lang}, {read_out(view.position, view.lang)!r} at zoom {view.zoom}, the core's "
              f"scene{', paused on the first picture' if view.paused else ', moving on'}")

    def key(letter):
        return lambda: lesson.browser.press(letter, ctrl=True)

    def button(keys):
        return lambda: lesson.click(BUTTON_BY_KEYS % keys)
    copy, save = (key("c"), key("s")) if by == "keys" else (button("Control+C"), button("Control+S"))
    how = "Ctrl+C" if by == "keys" else "the button Copy picture"
    png = lesson.expect_copied(f"{address}: {how}", copy)
    if png:
        lesson.expect_picture(f"{address}: {how}", png, view, path, first)
    how = "Ctrl+S" if by == "keys" else "the button Save picture"
    png = lesson.expect_download(f"{address}: {how}", save, file_name)
    if png:
        lesson.expect_picture(f"{address}: {how}, {file_name}", png, view, path, first)
    if view.paused:
        later = lesson.expect_scene(f"{address}, at the end", path, first)
        if later and later["pixels"] != shown["pixels"]:
            report.fail(f"{address}: the paused scene moved")


# Each: a way in which the browser keeps the picture from the clipboard.
def deny_permission(lesson):
    lesson.browser.cdp("Browser.setPermission", permission={"name": "clipboard-write"}, setting="denied")


def remove_clipboard_item(lesson):
    lesson.browser.run("() => { delete window.ClipboardItem; return 0; }")


REFUSALS = {
    "chromium": [("the permission denied", deny_permission), ("no ClipboardItem", remove_clipboard_item)],
    "firefox": [("no ClipboardItem", remove_clipboard_item)],
}


def check_refused(lesson, name, refuse):
    """Ctrl+C refused: the line under the form says so and offers the file,
    which its button then downloads; the line goes."""
    report = lesson.report
    view = View(2)
    if not lesson.open("?voltage=0.4") or not lesson.expect_view(name, view):
        return
    path = Path()
    path.change(view.position, time.monotonic())
    save_label = lesson.browser.run(f"() => {BUTTON_BY_KEYS % 'Control+S'}.textContent")
    lesson.clear_clipboard()
    refuse(lesson)
    lesson.browser.press("c", ctrl=True)
    facts = poll(lesson.facts, lambda facts: facts["notice"] is not None, PICTURE_SECONDS)
    if facts["notice"] is None or facts["offer"] != save_label:
        report.fail(f"{name}: Ctrl+C: the line under the form says {facts['notice']!r}, "
                    f"offering {facts['offer']!r}, not {save_label!r}")
        return
    if lesson.clipboard_png():
        report.fail(f"{name}: a PNG came onto the clipboard all the same")
    warned = [text for level, text in lesson.console() if level == "warn" and "clipboard" in text]
    if not warned:
        report.fail(f"{name}: the console does not say that the clipboard was refused")
    report.ok(f"{name}: Ctrl+C: {facts['notice']!r}, offering {save_label!r}")
    png = lesson.expect_download(f"{name}: the offered {save_label!r}", lambda: lesson.click(OFFER_BUTTON),
                                 "skrzevid-0,4V.png")
    if png:
        lesson.expect_picture(f"{name}: the offered {save_label!r}", png, view, path)
    if lesson.expect_view(f"{name}: after the file", view):
        report.ok(f"{name}: the line under the form goes once the file is taken")


def check_refusals(lesson):
    for name, refuse in REFUSALS[ENGINE]:
        check_refused(lesson, name, refuse)
        if refuse is deny_permission:
            lesson.browser.cdp("Browser.resetPermissions")
            lesson.browser.grant_clipboard()


# Each: the address, the view it opens at instead, whose line under the
# form names what was not taken.
BAD = [
    ("?voltage=0.3", View(0, notice=["voltage=0.3"])),
    ("?voltage=0.2V&zoom=2&paused", View(0, zoom=2, paused=True, notice=["voltage=0.2V"])),
    ("?zoom=7&labels=maybe&voltage=0.4", View(2, notice=["zoom=7", "labels=maybe"])),
]


def check_bad(lesson, address, view):
    """The page opens without what it could not take; the console and the
    line under the form say which."""
    if not lesson.open(address) or not lesson.expect_view(address, view):
        return
    path = Path()
    if view.position:
        path.change(view.position, time.monotonic())
    if lesson.expect_scene(address, path, 0) is None:
        return
    warnings = [text for level, text in lesson.console() if level == "warn"]
    unsaid = [given for given in view.notice
              if not any(all(part in text for part in given.split("=")) for text in warnings)]
    if unsaid:
        lesson.report.fail(f"{address}: the console does not name {unsaid}: {warnings}")
        return
    lesson.report.ok(f"{address}: the core's scene at {read_out(view.position, 'cs')!r}, zoom {view.zoom}; "
                     f"the console and the line under the form name {view.notice}")


def check_link(lesson):
    """A view changed by hand, its link, and the link in a new tab: the same view and scene."""
    report = lesson.report
    start = STARTS[0][0]
    if not lesson.open(start):
        return
    for key in ("s", "d", ARROW_LEFT, ARROW_LEFT):
        lesson.browser.press(key)
    view = View(-1, "en", zoom=2, paused=True, slow=True, labels=True)
    if not lesson.expect_view(f"{start}, then S, D and Left twice", view):
        return
    shown = read_page(lesson.browser, report)
    lesson.clear_clipboard()
    lesson.click(BUTTON_BY_LABEL % json.dumps(LINK_BUTTON["en"]))
    link = poll(lesson.clipboard_text, bool, CHANGE_SECONDS)
    if not link.startswith(URL + "?"):
        report.fail(f"the button {LINK_BUTTON['en']!r}: the clipboard holds {link!r}, not the page's own address "
                    f"with a query")
        return
    report.ok(f"the button {LINK_BUTTON['en']!r}: {link[len(URL):]!r} after the page's own address")
    lesson.browser.run("() => { localStorage.clear(); return 0; }")  # only the link says the view
    lesson.browser.new_tab()
    lesson.browser.open(link)
    if not page_check.wait_for_page(lesson.browser) or not lesson.expect_view("the link in a new tab", view):
        return
    path = Path()
    path.change(view.position, time.monotonic())
    opened = lesson.expect_scene("the link in a new tab", path, 0)
    if opened is None:
        return
    if opened["pixels"] != shown["pixels"]:
        report.fail("the link in a new tab: the scene differs from the page whose link it is")
        return
    report.ok("the link in a new tab: the same view, and the same scene, the core's")


# Each: the first input, and whether it brings full screen.
FIRST_INPUTS = [
    ("Right", lambda lesson: lesson.browser.press(ARROW_RIGHT), True),
    ("a click on the scene", lambda lesson: lesson.click("document.querySelector('canvas.scene')"), True),
    ("Escape", lambda lesson: lesson.browser.press(ESCAPE), False),
]


def check_full_screen(lesson, name, act, wanted):
    """?fullscreen waits for the first key or click; Escape as that key says
    no. A Right after it shows that the keys were taken by then."""
    report = lesson.report
    address = "?fullscreen&voltage=0.2"
    if not lesson.open(address):
        return
    if lesson.facts()["fullScreen"]:
        report.fail(f"{address}: full screen before any input")
        return
    act(lesson)
    if wanted:
        facts = poll(lesson.facts, lambda facts: facts["fullScreen"], CHANGE_SECONDS)
    else:
        lesson.browser.press(ARROW_RIGHT)
        facts = poll(lesson.facts, lambda facts: facts["readOut"] == read_out(2, "cs"), CHANGE_SECONDS)
    if facts["fullScreen"] != wanted:
        report.fail(f"{address}: {name} as the first input: full screen {facts['fullScreen']}, "
                    f"{facts['readOut']!r}")
        return
    report.ok(f"{address}: {name} as the first input {'brings' if wanted else 'keeps the page out of'} "
              "full screen")
    if wanted:
        lesson.browser.press(ESCAPE)
        poll(lesson.facts, lambda facts: not facts["fullScreen"], CHANGE_SECONDS)


def check_console(lesson):
    errors = [text for level, text in lesson.console() if level == "error"]
    if errors:
        lesson.report.fail(f"the console has errors: {errors}")
    else:
        lesson.report.ok("the console has no errors")


def main():
    if ENGINE not in RATIO:
        print(f"FAIL: no browser {ENGINE!r}: chromium or firefox")
        return 2
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report(f"lesson-check-{ENGINE}")
    with driven(report):
        try:
            lesson = Lesson(report)
            try:
                ratio = lesson.browser.run("() => devicePixelRatio")
                if ratio != RATIO[ENGINE]:
                    report.fail(f"the browser runs at devicePixelRatio {ratio}, not {RATIO[ENGINE]}")
                for start in STARTS:
                    check_start(lesson, *start)
                check_refusals(lesson)
                for address, view in BAD:
                    check_bad(lesson, address, view)
                # Firefox refuses full screen here even to the page's own F: its
                # document never has the focus.
                if ENGINE == "chromium":
                    for first_input in FIRST_INPUTS:
                        check_full_screen(lesson, *first_input)
                check_link(lesson)
                check_console(lesson)
            finally:
                lesson.close()
        except subprocess.TimeoutExpired as error:
            report.fail(f"xclip did not answer: {error}")
    return report.finish(f"lesson test in {ENGINE}")


if __name__ == "__main__":
    sys.exit(main())
