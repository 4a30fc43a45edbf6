#!/usr/bin/python3
"""The web page in headless Chromium, driven through WebDriver and the
DevTools protocol, with real keys, clicks, a drag of the thumb and touches.
After each change of state the canvas must show exactly a frame that the
native core renders for the same path of positions and ticks (canvas_check),
and the read-out, the slider's value text and the scene's description must
follow. The page's clock must ask for one wake-up at a time, about one
interval of the running timer apart, and for none where nothing moves.
Pause, single steps and slow motion, the zoom, the toolbar and the help are
driven by their keys and their buttons. The page must ask the network for
nothing, and at devicePixelRatios 1, 1.5 and 2 the screen must show the
window one picture pixel to one device pixel. Last, the language: Czech by
default, English from ?lang=en or the toolbar's button, kept in the
browser's storage across reloads, with the page's lang attribute.

  browser_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import chromium  # noqa: E402
from drivers import driven  # noqa: E402
import page_check  # noqa: E402
from catalogues import Catalogues  # noqa: E402
from page_check import (ANIMATED, CAPTIONS, CHANGE_SECONDS, SCENE, Path, Report,  # noqa: E402
                        canvas_check, check_read, change_state, png_pixels, poll, read_page, rgba_to_rgb,
                        write_ppm)

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
# The catalogues: the template in the source, the compiled ones in the
# native build that made canvas_check (<build>/tests/web/canvas_check).
SOURCE = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(CANVAS_CHECK).resolve().parents[2]
BAR_WIDTH = 121   # the selector's picture, in its own pixels
BAR_MIDDLE = 8    # its middle row
# Where to press on the selector, in its own pixels from its left end.
LEFT_ARROW, RIGHT_ARROW = 8, 112
THUMB_MIDDLE = {0: 43, 1: 60, 2: 78, 3: 95}
DASHES = {-1: "reverse", 1: "forward", 3: "forward"}  # which way the current crawls
TITLE = "Skrzevid"
PAUSED_TITLE = TITLE + " – pozastaveno"
SLOW_TITLE = TITLE + " – zpomaleno"
SLOW_FACTOR = 4

# Runs before the page's own script. Keeps every wake-up that the page arms
# with setTimeout (its delay, when it was armed, fired or cleared) and the
# most that were ever pending at once since the last mark; counts animation
# frames and intervals, which the page's one clock has no use for; records
# what the page's policy blocks and, for each key, whether the page kept it
# from the browser (read once the event has gone through every listener).
INSTRUMENT = """
(() => {
    const setTimeout = window.setTimeout, clearTimeout = window.clearTimeout;
    const log = [], pending = new Map();
    let mostPending = 0, fired = 0;
    window.setTimeout = function (work, ms, ...rest) {
        const entry = { ms: Number(ms) || 0, armed: performance.now(), fired: null, cleared: null };
        const id = setTimeout.call(window, function () {
            entry.fired = performance.now();
            fired++;
            pending.delete(id);
            return typeof work === 'function' ? work.apply(this, arguments) : undefined;
        }, ms, ...rest);
        log.push(entry);
        pending.set(id, entry);
        mostPending = Math.max(mostPending, pending.size);
        return id;
    };
    window.clearTimeout = function (id) {
        const entry = pending.get(id);
        if (entry) {
            entry.cleared = performance.now();
            pending.delete(id);
        }
        return clearTimeout.call(window, id);
    };
    const requestAnimationFrame = window.requestAnimationFrame, setInterval = window.setInterval;
    let frames = 0, intervals = 0;
    window.requestAnimationFrame = function (work) {
        frames++;
        return requestAnimationFrame.call(window, work);
    };
    window.setInterval = function () {
        intervals++;
        return setInterval.apply(window, arguments);
    };
    window.testProbe = {
        mark: () => { mostPending = pending.size; return log.length; },
        since: (mark) => ({ wakeUps: log.slice(mark), pending: pending.size, mostPending: mostPending }),
        fired: () => fired,
        frames: () => frames,
        intervals: () => intervals,
        blocked: [],
        keys: [],
    };
    document.addEventListener('securitypolicyviolation',
        (event) => window.testProbe.blocked.push(event.violatedDirective));
    window.addEventListener('keydown', (event) => setTimeout.call(window, () =>
        window.testProbe.keys.push([event.key, event.ctrlKey, event.defaultPrevented]), 0), true);
})();
"""

SCENE_BOX = """() => { const box = document.querySelector('canvas.scene').getBoundingClientRect();
                       return [box.left, box.top, box.width, box.height]; }"""
SLIDER_BOX = """() => { const box = document.querySelector('[role=slider]').getBoundingClientRect();
                        return [box.left, box.top, box.width, box.height]; }"""
# A fingerprint of the canvas, to see whether it moves without carrying
# every pixel out of the browser.
FINGERPRINT = """() => {
    const canvas = document.querySelector('canvas.scene');
    const words = new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    let hash = 2166136261;
    for (let i = 0; i < words.length; i++)
        hash = Math.imul(hash ^ words[i], 16777619);
    return [canvas.width, canvas.height, hash >>> 0];
}"""
# The top wire's row, where canvas_check reads the dashes, and how many
# wake-ups had come by then.
READ_DASH_ROW = """() => {
    const canvas = document.querySelector('canvas.scene');
    const row = canvas.getContext('2d').getImageData(0, %d, canvas.width, 1).data;
    return [window.testProbe.fired(), canvas.width, btoa(String.fromCharCode.apply(null, row))];
}"""
DASH_ROW = 342
FOCUSED = "() => document.activeElement === document.querySelector('[role=slider]')"
TITLE_NOW = "() => document.title"


class Chromium:
    """A headless Chromium of its own profile, as page_check drives a page,
    with the mouse, touch and screenshots besides."""

    def __init__(self, report, name, *flags, address=""):
        profile = tempfile.mkdtemp(prefix=name + "-", dir=report.work)
        # A room where the form fits once, and at twice its size whole;
        # the toolbar then lies below it.
        self.driver = chromium.start(profile, (1900, 1300), flags, viewport=(1900, 1000),
                                     logs=("browser", "performance"),
                                     driver_log=os.path.join(report.work, name + "-driver.log"))
        try:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": INSTRUMENT})
            self.driver.get_log("performance")  # the browser's own pages at its start
            self.driver.get(URL + address)
        except BaseException:
            self.driver.quit()
            raise

    def quit(self):
        self.driver.quit()

    def run(self, function):
        return self.driver.execute_script(f"return ({function})();")

    def press(self, key, ctrl=False):
        actions = ActionChains(self.driver)
        if ctrl:
            actions.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL)
        else:
            actions.send_keys(key)
        actions.perform()

    def screenshot(self, left, top, width, height):
        """The screen's pixels of a box of the page, given in CSS pixels."""
        clip = {"x": left, "y": top, "width": width, "height": height, "scale": 1}
        return base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.captureScreenshot", {"format": "png", "clip": clip})["data"])

    def click(self, x, y):
        """A click at (x, y) of the page, in CSS pixels."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.pointer_action.click()
        actions.perform()

    def drag(self, start, end):
        """A drag in one move: a jump, with no position between."""
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(*map(round, start))
        actions.pointer_action.pointer_down()
        actions.pointer_action.move_to_location(*map(round, end))
        actions.pointer_action.pointer_up()
        actions.perform()

    def touch(self, kind, *points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": round(x), "y": round(y)} for x, y in points]})

    def touch_drag(self, points):
        """A finger down on the first point, along the others, and up."""
        first, *rest = points
        self.touch("touchStart", first)
        for point in rest:
            self.touch("touchMove", point)
        self.touch("touchEnd")

    def tap(self, point):
        self.touch("touchStart", point)
        self.touch("touchEnd")

    def bar_point(self, x):
        """The page's point `x` pixels of the selector's picture from its
        left end, at mid-height, whatever size the page shows it at."""
        left, top, width, height = self.run(SLIDER_BOX)
        scale = width / BAR_WIDTH
        return left + (x + 0.5) * scale, top + (BAR_MIDDLE + 0.5) * scale


# Reads held to the core

def core_timers(shown, path):
    """The core's running intervals, in ms, for a read whose ticks `path` has learnt."""
    facts, why = canvas_check(CANVAS_CHECK, "state", shown["picture"], path.arguments())
    return [int(ms) for ms in facts["timers"].split()] if facts else []


def held_read(browser, report, path, name, ticks=None):
    """A read of the page held to the core, which `path` then learns from:
    the read and the ticks of the state it shows, or None."""
    started = time.monotonic()
    shown = read_page(browser, report)
    counts, problem = check_read(CANVAS_CHECK, shown, path, ticks)
    if problem:
        report.fail(f"{name}: {problem}")
        return None, None
    path.learn(counts, started)
    return shown, counts[-1] if counts else 0


class Window:
    """Two reads `seconds` apart, each held to the core; what the page's
    clock did between them."""

    def __init__(self, browser, report, path, name, seconds):
        mark = browser.run("() => window.testProbe.mark()")
        begun = time.monotonic()
        self.first, self.first_ticks = held_read(browser, report, path, name)
        first_read = time.monotonic()
        if self.first is None:
            self.ok = False
            return
        time.sleep(max(0.0, begun + seconds - time.monotonic()))  # the window measured
        later_begun = time.monotonic()
        self.last, self.last_ticks = held_read(browser, report, path, name)
        self.ok = self.last is not None
        if not self.ok:
            return
        self.ticks = self.last_ticks - self.first_ticks
        # The time between the two canvases: a read takes the canvas as it
        # begins, so about the time between the reads' beginnings, and
        # surely no less than from the end of one to the beginning of the
        # other, nor more than from the beginning of one to the end of the other.
        self.seconds = later_begun - begun
        self.shortest = later_begun - first_read
        self.longest = time.monotonic() - begun
        self.clock = browser.run(f"() => window.testProbe.since({mark})")

    def rate_problem(self, interval):
        """What keeps the ticks and the wake-ups from fitting one timer of
        `interval` ms: None, or why. Generous: a busy machine delivers late,
        but never more ticks than the time allows."""
        period = interval / 1000
        most = int(self.longest / period) + 1
        least = int(0.4 * self.shortest / period)
        if not least <= self.ticks <= most:
            return (f"{self.ticks} ticks came in {self.shortest:.2f}-{self.longest:.2f} s, "
                    f"not {least}-{most} of one timer of {interval} ms")
        if self.clock["mostPending"] > 1:
            return f"{self.clock['mostPending']} wake-ups were pending at once"
        far = sorted({entry["ms"] for entry in self.clock["wakeUps"] if entry["ms"] > interval + 1})
        if far:
            return f"the page asked for wake-ups {far} ms ahead, more than an interval of {interval} ms"
        fired = sorted(entry["fired"] for entry in self.clock["wakeUps"] if entry["fired"] is not None)
        gaps = sorted(later - earlier for earlier, later in zip(fired, fired[1:]))
        if len(gaps) < 2:
            return f"only {len(fired)} wake-ups came"
        median = gaps[len(gaps) // 2]
        if not 0.8 * interval <= median <= 2.5 * interval:
            return f"the wake-ups came a median {median:.0f} ms apart, not about {interval} ms"
        return None


def dashes_crawl(browser, report, path, name):
    """Between two reads of the top wire's row one wake-up apart (one tick at
    most: more could move the dashes by half their period or more), the
    dashes crawl the state's way."""
    direction = DASHES[path.position()]

    def read_row():
        fired, width, row = browser.run(READ_DASH_ROW % DASH_ROW)
        picture = report.file("dash-row.ppm")
        write_ppm(picture, width, 1, rgba_to_rgb(base64.b64decode(row)))
        return fired, picture

    earlier = read_row()
    deadline = time.monotonic() + CHANGE_SECONDS
    while time.monotonic() < deadline:
        later = read_row()
        if later[0] == earlier[0] + 1:
            status = subprocess.run([CANVAS_CHECK, "dashes", earlier[1], later[1], direction],
                                    capture_output=True, text=True)
            if status.returncode == 0:
                return True
            if status.returncode != 3:
                report.fail(f"{name}: the dashes do not crawl {direction}: {status.stdout.strip()}")
                return False
        earlier = later
        time.sleep(0.01)
    report.fail(f"{name}: no two reads one wake-up apart showed the dashes move within {CHANGE_SECONDS} s")
    return False


def stays_still(browser, seconds):
    """Whether for `seconds` the canvas stays as it is and the page asks
    for no wake-up; if not, what happened."""
    mark = browser.run("() => window.testProbe.mark()")
    before = browser.run(FINGERPRINT)
    time.sleep(seconds)  # deliberate: whether anything moves
    after = browser.run(FINGERPRINT)
    clock = browser.run(f"() => window.testProbe.since({mark})")
    asked = len(clock["wakeUps"]) + clock["pending"]
    if before == after and not asked:
        return True, None
    return False, f"the canvas {'stays' if before == after else 'moves'}, {asked} wake-ups asked for"


def moves_after(browser, act):
    """Whether after `act` the canvas changes."""
    before = browser.run(FINGERPRINT)
    act()
    return poll(lambda: browser.run(FINGERPRINT), lambda now: now != before, CHANGE_SECONDS) != before


def expect_state(browser, report, path, name):
    """The page after the change that ends `path`, against the core. A
    still scene: no wake-up asked for and the canvas unchanged half a second
    later. A moving one: later frames are the core's, the dashes crawl the
    state's way, and over a second the ticks and the wake-ups are those of
    the core's one running timer."""
    if path.position() not in ANIMATED:
        shown, _ = held_read(browser, report, path, name)
        if shown is None:
            return
        still, what = stays_still(browser, 0.5)
        if still:
            report.ok(f"{name}: the core's scene, {shown['readOut']!r}, no wake-up asked for, nothing moves")
        else:
            report.fail(f"{name}: the scene does not stay still: {what}")
        return
    window = Window(browser, report, path, name, 1.0)
    if not window.ok or not dashes_crawl(browser, report, path, name):
        return
    timers = core_timers(window.last, path)
    problem = window.rate_problem(timers[0]) if len(timers) == 1 else f"the core runs timers {timers}"
    if problem:
        report.fail(f"{name}: {problem}")
        return
    report.ok(f"{name}: {window.first['readOut']!r}, the core's frames after {window.first_ticks} and "
              f"{window.last_ticks} ticks, wake-ups about {timers[0]} ms apart, dashes crawl {DASHES[path.position()]}")


def move(browser, report, path, name, act, position):
    """An input that takes the selector to `position`, and the page after it."""
    if change_state(browser, report, path, name, act, position):
        expect_state(browser, report, path, name)


def expect_window(browser, report, path, name, zoom=1):
    """The screen shows the window after `path`, each picture pixel as
    zoom x zoom device pixels: each of the zoom x zoom pictures of every
    zoom-th device pixel is the window one to one."""
    ratio = browser.run("() => devicePixelRatio")
    left, top, _, _ = browser.run(SCENE_BOX)
    scene_width, scene_height = SCENE
    width, height, rows = png_pixels(browser.screenshot(
        left, top, scene_width * zoom / ratio, scene_height * zoom / ratio))
    if (width, height) != (scene_width * zoom, scene_height * zoom):
        report.fail(f"{name}: the screenshot of the window is {width} x {height} device pixels")
        return
    for dy in range(zoom):
        for dx in range(zoom):
            rgb = bytearray()
            for y in range(scene_height):
                row = rows[y * zoom + dy]
                line = bytearray(scene_width * 3)
                for channel in range(3):
                    line[channel::3] = row[dx * 3 + channel::3 * zoom]
                rgb += line
            picture = report.file("screen.ppm")
            write_ppm(picture, scene_width, scene_height, bytes(rgb))
            _, why = canvas_check(CANVAS_CHECK, "screen", picture, path.arguments())
            if why:
                report.fail(f"{name}: the device pixels ({dx}, {dy}) of each {zoom} x {zoom} "
                            f"are not the window: {why}")
                return
    report.ok(f"{name}: the screen shows scene, panel and selector, each picture pixel "
              f"as {zoom} x {zoom} device pixels")


# The checks, in the order main() runs them

def check_opening(browser, report, path):
    if not page_check.check_opening(browser, report, CANVAS_CHECK, path):
        return False
    facts = browser.run("""() => {
        const canvas = document.querySelector('canvas.scene');
        const slider = document.querySelector('[role=slider]');
        return [document.documentElement.lang, canvas.getAttribute('role'),
                canvas.getAttribute('aria-label'), slider.getAttribute('aria-label'),
                slider.tabIndex, document.title]; }""")
    if facts[:2] == ["cs", "img"] and facts[2] and facts[3] and facts[4] == 0 and facts[5] == TITLE:
        report.ok(f"lang cs, the title {TITLE!r}, the canvas a picture named {facts[2]!r}, "
                  f"a focusable slider named {facts[3]!r}")
    else:
        report.fail(f"lang, the canvas's role and name, the slider's name and tab index, the title: {facts}")
    expect_window(browser, report, path, "the opening window at devicePixelRatio 1")
    expect_state(browser, report, path, "the opening scene")
    return True


# The selector's keys, one change each.
KEYS = [
    (Keys.ARROW_RIGHT, "ArrowRight", 1),
    (Keys.ARROW_LEFT, "ArrowLeft", 0),
    (Keys.ARROW_LEFT, "ArrowLeft", -1),
    (Keys.ARROW_RIGHT, "ArrowRight", 0),
    (Keys.END, "End", 3),
    (Keys.PAGE_DOWN, "PageDown", 2),
    (Keys.HOME, "Home", -1),
    (Keys.PAGE_UP, "PageUp", 0),
]


def check_keys(browser, report, path):
    for key, name, position in KEYS:
        move(browser, report, path, f"{name} to {CAPTIONS[position]!r}", lambda: browser.press(key), position)


def check_mouse(browser, report, path):
    """A click on the scene leaves the focus on the selector; the arrows
    and the track step once; the thumb jumps where it is dragged."""
    browser.click(600, 100)
    move(browser, report, path, "a click on the scene, then ArrowRight",
         lambda: browser.press(Keys.ARROW_RIGHT), 1)
    for name, act, position in [
        ("a click on the left arrow", lambda: browser.click(*browser.bar_point(LEFT_ARROW)), 0),
        ("a drag of the thumb to 0.4 V",
         lambda: browser.drag(browser.bar_point(THUMB_MIDDLE[0]), browser.bar_point(THUMB_MIDDLE[2])), 2),
        ("a click on the track right of the thumb", lambda: browser.click(*browser.bar_point(100)), 3),
        ("a click on the right arrow at the end", lambda: browser.click(*browser.bar_point(RIGHT_ARROW)), 3),
        ("PageDown back to 0.4 V", lambda: browser.press(Keys.PAGE_DOWN), 2),
    ]:
        move(browser, report, path, name, act, position)
    expect_window(browser, report, path, "the window at 0.4 V after the mouse")


def check_touch(browser, report, path):
    """A finger drags the thumb from 0.2 V to the right end; a tap on each
    arrow steps. A drag sends no mouse events: the page must take touches."""
    move(browser, report, path, "ArrowLeft to 0.2 V, for the touches", lambda: browser.press(Keys.ARROW_LEFT), 1)
    browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    try:
        points = [browser.bar_point(x) for x in range(THUMB_MIDDLE[1], BAR_WIDTH + 10, 6)]
        for name, act, position in [
            ("a touch drag of the thumb from 0.2 V to the right end", lambda: browser.touch_drag(points), 3),
            ("a tap on the left arrow", lambda: browser.tap(browser.bar_point(LEFT_ARROW)), 2),
            ("a tap on the right arrow", lambda: browser.tap(browser.bar_point(RIGHT_ARROW)), 3),
        ]:
            move(browser, report, path, name, act, position)
    finally:
        browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def wait_for_title(browser, report, name, title):
    shown = poll(lambda: browser.run(TITLE_NOW), lambda shown: shown == title, CHANGE_SECONDS)
    if shown != title:
        report.fail(f"{name}: the title is {shown!r}, not {title!r}")
        return False
    return True


def pause_and_step(browser, report, path, name, pause, step):
    """`pause` holds the animation, with the title saying so and no wake-up
    asked for; `step` twice moves it on by exactly one tick each. True if
    all holds."""
    pause()
    if not wait_for_title(browser, report, name, PAUSED_TITLE):
        return False
    shown, ticks = held_read(browser, report, path, name)
    if shown is None:
        return False
    still, what = stays_still(browser, 1)
    if not still:
        report.fail(f"{name} does not pause: within a second {what}")
        return False
    report.ok(f"{name} pauses: the title {PAUSED_TITLE!r}, the core's scene after {ticks} ticks "
              f"stays for a second, no wake-up asked for")
    for _ in range(2):
        if not moves_after(browser, step):
            report.fail(f"{name}: a step does not change the paused scene within {CHANGE_SECONDS} s")
            return False
        if held_read(browser, report, path, f"{name}, a step from {ticks} ticks", ticks + 1)[0] is None:
            return False
        ticks += 1
    report.ok(f"{name}: two steps show the core's scene after {ticks - 1} and then {ticks} ticks")
    return True


def resume(browser, report, path, name, act):
    """`act` resumes: the title without a state, the canvas moving again."""
    if not moves_after(browser, act):
        report.fail(f"{name}: the scene stands still for {CHANGE_SECONDS} s")
        return False
    if not wait_for_title(browser, report, name, TITLE):
        return False
    if held_read(browser, report, path, name)[0] is None:
        return False
    report.ok(f"{name} resumes: the title {TITLE!r}, the core's scene moves on")
    return True


def check_pause_step_slow(browser, report, path):
    """Space pauses, "." steps, Space resumes; S makes the ticks four times
    as rare, and S again as before."""
    if not pause_and_step(browser, report, path, "Space", lambda: browser.press(" "), lambda: browser.press(".")):
        return
    if not resume(browser, report, path, "Space again", lambda: browser.press(" ")):
        return
    seconds = 2.4  # equal windows, long enough for a few slow ticks
    rates = []
    for name, key, title, factor in [("at the normal rate", None, TITLE, 1), ("S", "s", SLOW_TITLE, SLOW_FACTOR),
                                     ("S again", "s", TITLE, 1)]:
        if key:
            browser.press(key)
        if not wait_for_title(browser, report, name, title):
            return
        window = Window(browser, report, path, name, seconds)
        if not window.ok:
            return
        timers = core_timers(window.last, path)
        problem = window.rate_problem(timers[0] * factor)
        if problem:
            report.fail(f"{name}: {problem}")
            return
        rates.append(window.ticks / window.seconds)
    normal, slow, again = rates
    if slow > 0 and 2 * slow <= min(normal, again) and max(normal, again) <= 8 * slow:
        report.ok(f"S slows the animation: {normal:.1f}, then {slow:.1f} ticks a second with the title "
                  f"{SLOW_TITLE!r}, then {again:.1f} again, in windows of {seconds} s")
    else:
        report.fail(f"S: {normal:.1f}, {slow:.1f} slowed and {again:.1f} ticks a second in windows of "
                    f"{seconds} s, not 2 to 8 times as few slowed")


def zoom_of(browser):
    """The page's zoom, by the scene's size on the page, in CSS pixels at devicePixelRatio 1."""
    return browser.run(SCENE_BOX)[2] / SCENE[0]


def expect_zoom(browser, report, name, zoom):
    """The page comes to `zoom`, and the browser's own zoom stays 1."""
    shown = poll(lambda: zoom_of(browser), lambda shown: shown == zoom, CHANGE_SECONDS)
    scales = browser.run("() => [devicePixelRatio, visualViewport.scale]")
    if shown != zoom:
        report.fail(f"{name}: the scene shows at {shown} times its size, not {zoom}")
        return False
    if scales != [1, 1]:
        report.fail(f"{name}: the browser zoomed itself: devicePixelRatio and visual scale {scales}")
        return False
    return True


def check_zoom(browser, report, path):
    """Ctrl+plus and Ctrl+= enlarge each pixel to 2 x 2, Ctrl+minus and
    Ctrl+0 undo it; the browser's own zoom never moves; a click lands on the
    enlarged selector."""
    move(browser, report, path, "PageDown to 0.4 V, for the zoom", lambda: browser.press(Keys.PAGE_DOWN), 2)
    for name, key, zoom in [("Ctrl+plus", "+", 2), ("Ctrl+minus", "-", 1), ("Ctrl+=", "=", 2)]:
        browser.press(key, ctrl=True)
        if not expect_zoom(browser, report, name, zoom):
            return
        expect_window(browser, report, path, f"{name}, zoom {zoom}", zoom)
    name = "a click on the enlarged right arrow"
    if change_state(browser, report, path, name, lambda: browser.click(*browser.bar_point(RIGHT_ARROW)), 3):
        expect_window(browser, report, path, name, 2)
    browser.press("0", ctrl=True)
    if expect_zoom(browser, report, "Ctrl+0", 1):
        expect_state(browser, report, path, "Ctrl+0, back to zoom 1")


TOOLBAR = """() => {
    const bar = document.querySelector('[role=toolbar]');
    return bar && [...bar.querySelectorAll('button')].map((button) => [
        button.textContent.trim(), button.getAttribute('aria-keyshortcuts'), button.getAttribute('aria-pressed')]);
}"""


def boxes_apart(browser):
    """Whether the toolbar and the window (whose scene fills it) lie apart,
    and the two boxes."""
    toolbar, scene = browser.run("""() => [document.querySelector('[role=toolbar]'),
                                           document.querySelector('canvas.scene')]
        .map((element) => { const b = element.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; })""")
    apart = (toolbar[2] <= scene[0] or scene[2] <= toolbar[0] or toolbar[3] <= scene[1] or scene[3] <= toolbar[1])
    return apart, toolbar, scene


# Each button, and a key that its aria-keyshortcuts must name: the one that
# the checks before press for the same command, where they press one.
BUTTON_KEYS = {
    "Pozastavit": "Space", "Krok": ".", "Zpomalit": "S", "Zvětšit": "Control+Plus",
    "Zmenšit": "Control+-", "Původní velikost": "Control+0", "Celá obrazovka": "F", "Nápověda": "F1",
}


def check_toolbar(browser, report, path):
    """Each button of the toolbar does what its key does and leaves the
    focus on the selector; the toolbar lies beside the window."""
    buttons = browser.run(TOOLBAR)
    if not buttons:
        report.fail("there is no toolbar with buttons")
        return
    labels = [label for label, _, _ in buttons]
    wrong = [(label, keys) for label, keys, _ in buttons
             if label in BUTTON_KEYS and BUTTON_KEYS[label] not in (keys or "").split()]
    missing = [label for label in BUTTON_KEYS if label not in labels]
    if missing:
        report.fail(f"the toolbar has no buttons {missing}, only {labels}")
        return
    if wrong:
        report.fail(f"the toolbar's buttons name other keys in aria-keyshortcuts: {wrong}")
    else:
        report.ok(f"the toolbar's buttons {labels}, each with its keys in aria-keyshortcuts")

    # A click on a button below the page's fold scrolls the page to it; the
    # screenshots are of its top.
    def press_button(label):
        button = browser.driver.find_element(
            "xpath", f"//*[@role='toolbar']//button[normalize-space()='{label}']")
        button.click()
        browser.run("() => { scrollTo(0, 0); return 0; }")

    def focused(name):
        if poll(lambda: browser.run(FOCUSED), bool, CHANGE_SECONDS):
            return True
        report.fail(f"{name}: the focus is not on the selector after the click")
        return False

    def button_state(label):
        return next((pressed for text, _, pressed in browser.run(TOOLBAR) if text == label), None)

    # Pause, step, resume, the label following; each read held to the core
    # also finds the focus on the selector.
    if pause_and_step(browser, report, path, "the button Pozastavit", lambda: press_button("Pozastavit"),
                      lambda: press_button("Krok")):
        if "Pokračovat" not in [label for label, _, _ in browser.run(TOOLBAR)]:
            report.fail("the button Pozastavit is not labelled Pokračovat while paused")
        elif resume(browser, report, path, "the button Pokračovat", lambda: press_button("Pokračovat")):
            if "Pozastavit" in [label for label, _, _ in browser.run(TOOLBAR)]:
                report.ok("the button reads Pokračovat while paused and Pozastavit again after")
            else:
                report.fail("the button Pokračovat is not labelled Pozastavit again once resumed")

    # Slow motion: pressed, and the title says so; then neither.
    for pressed, title in [("true", SLOW_TITLE), ("false", TITLE)]:
        press_button("Zpomalit")
        shown = poll(lambda: button_state("Zpomalit"), lambda shown: shown == pressed, CHANGE_SECONDS)
        if shown != pressed:
            report.fail(f"the button Zpomalit: aria-pressed {shown!r}, not {pressed!r}")
        elif wait_for_title(browser, report, "the button Zpomalit", title) and focused("Zpomalit"):
            report.ok(f"the button Zpomalit: aria-pressed {pressed}, the title {title!r}")

    # The zoom; at 2 too the toolbar lies beside the window.
    for label, zoom in [("Zvětšit", 2), ("Zmenšit", 1), ("Zvětšit", 2), ("Původní velikost", 1)]:
        press_button(label)
        if not expect_zoom(browser, report, f"the button {label}", zoom) or not focused(label):
            return
        apart, toolbar, scene = boxes_apart(browser)
        if not apart:
            report.fail(f"at zoom {zoom} the toolbar {toolbar} overlaps the window {scene}")
            return
    report.ok("the buttons Zvětšit, Zmenšit and Původní velikost zoom 2, 1, 2, 1; "
              "at zoom 1 and 2 the toolbar lies beside the window")

    # Full screen, left with Escape.
    press_button("Celá obrazovka")
    if not poll(lambda: browser.run("() => !!document.fullscreenElement"), bool, CHANGE_SECONDS):
        report.fail("the button Celá obrazovka does not enter full screen")
    elif focused("Celá obrazovka"):
        browser.press(Keys.ESCAPE)
        if poll(lambda: browser.run("() => !document.fullscreenElement && "
                                    f"document.querySelector('canvas.scene').getBoundingClientRect().width == {SCENE[0]}"),
                bool, CHANGE_SECONDS):
            report.ok("the button Celá obrazovka enters full screen; Escape leaves it, the window as before")
        else:
            report.fail("Escape does not leave full screen, or the window does not come back to its size")

    press_button("Nápověda")
    check_help(browser, report, "the button Nápověda")


HELP = """() => {
    const dialog = document.querySelector('dialog');
    const canvas = document.querySelector('canvas.scene');
    const description = document.getElementById(canvas.getAttribute('aria-describedby'));
    return dialog && [dialog.open, dialog.textContent, description ? description.textContent : null];
}"""
# What the help must name: a key of each command and of the selector.
HELP_KEYS = ["Mezerník", "Tečka", "Ctrl+plus", "Ctrl+minus", "Ctrl+0", "F11", "F1",
             "šipka vpravo", "šipka vlevo", "Home", "End"]


def check_help(browser, report, name):
    """The help opens as a dialog naming the keys and describing the scene
    as it is; Escape closes it and gives the focus back to the selector."""
    shown = poll(lambda: browser.run(HELP), lambda shown: bool(shown and shown[0]), CHANGE_SECONDS)
    if not shown or not shown[0]:
        report.fail(f"{name}: no dialog opens")
        return
    _, text, description = shown
    problems = []
    absent = [key for key in HELP_KEYS if key not in text]
    if absent:
        problems.append(f"the help does not name {absent}")
    if not description or description not in text:
        problems.append(f"the help does not describe the scene as {description!r}")
    browser.press(Keys.ESCAPE)
    closed = poll(lambda: browser.run(HELP), lambda shown: not shown or not shown[0], CHANGE_SECONDS)
    if closed and closed[0]:
        problems.append("Escape does not close it")
    elif not poll(lambda: browser.run(FOCUSED), bool, CHANGE_SECONDS):
        problems.append("the focus does not come back to the selector when it closes")
    if problems:
        report.fail(f"{name}: {'; '.join(problems)}")
    else:
        report.ok(f"{name} opens the help: the keys and the scene's description; Escape closes it, "
                  "the focus back on the selector")


def check_keys_kept(browser, report):
    """The page keeps its command keys from the browser, which would zoom,
    show its own help or scroll instead."""
    keys = [(key, ctrl, prevented) for key, ctrl, prevented in browser.run("() => window.testProbe.keys")
            if key != "Control" and (ctrl or key in (" ", "F1"))]
    passed = sorted({f"{'Ctrl+' if ctrl else ''}{key}" for key, ctrl, prevented in keys if not prevented})
    if not keys:
        report.fail("no command key reached the page")
    elif passed:
        report.fail(f"the page leaves {passed} to the browser")
    else:
        report.ok("the page keeps Space, F1 and its Ctrl keys from the browser")


def check_quiet(browser, report):
    """No animation frames or intervals, no request but for the page, no
    error, and a policy that blocks whatever asks for the network."""
    frames, intervals = browser.run("() => [window.testProbe.frames(), window.testProbe.intervals()]")
    if frames == 0 and intervals == 0:
        report.ok("the page asks for no animation frame and sets no interval")
    else:
        report.fail(f"the page asked for {frames} animation frames and set {intervals} intervals")
    urls = []
    for entry in browser.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    foreign = [url for url in urls if url != URL and not url.startswith("data:")]
    if URL in urls and not foreign:
        report.ok("the page made no request but for itself")
    else:
        report.fail(f"the page requested {foreign or urls}")
    errors = [entry["message"] for entry in browser.driver.get_log("browser") if entry["level"] == "SEVERE"]
    if errors:
        report.fail(f"the console shows errors: {errors}")
    else:
        report.ok("the console shows no error")

    browser.run("""() => {
        fetch('http://127.0.0.1:9/x').catch(() => {});
        const image = new Image(); image.src = 'http://127.0.0.1:9/y.png';
        document.head.appendChild(Object.assign(document.createElement('script'),
                                                { src: 'http://127.0.0.1:9/z.js' })); }""")
    want = {"connect-src", "img-src", "script-src-elem"}
    blocked = set(poll(lambda: browser.run("() => window.testProbe.blocked"),
                       lambda blocked: want <= set(blocked), CHANGE_SECONDS))
    if want <= blocked:
        report.ok(f"the page's security policy blocks {', '.join(sorted(blocked))}")
    else:
        report.fail(f"the page's security policy blocked only {sorted(blocked)}")


# The words a screen reader meets, and the language the page says they are in.
WORDS = """() => {
    const slider = document.querySelector('[role=slider]');
    const scene = document.querySelector('canvas.scene');
    const description = document.getElementById(scene.getAttribute('aria-describedby'));
    const list = document.querySelector('[role=toolbar] select');
    return {lang: document.documentElement.lang, name: slider.getAttribute('aria-label'),
            value: slider.getAttribute('aria-valuetext'), scene: scene.getAttribute('aria-label'),
            description: description.textContent,
            buttons: [...document.querySelectorAll('[role=toolbar] button')].map((b) => b.textContent),
            languages: [...list.options].map((o) => [o.textContent, o.lang]), chosen: list.value,
            list: list.parentElement.textContent.replace(list.textContent, '')};
}"""


def check_language(browser, report):
    """Czech by default; ?lang= gives each language's words and its lang
    attribute, which a reload without the parameter keeps; an unknown
    language changes nothing; the toolbar's list offers every language in
    its own words and switches too. The words come from the catalogues."""
    words_of = Catalogues(SOURCE, BUILD)
    offered = [[words_of.name(code), code] for code in words_of.languages]

    def load(address):
        browser.driver.get(address)
        if not page_check.wait_for_page(browser):
            report.fail(f"{address}: the page did not open")
            return None
        return browser.run(WORDS)

    def expect(words, code, position, when):
        want = {"lang": code, "name": words_of.text(code, "selector's name"),
                "value": words_of.read_out(code, position), "languages": offered, "chosen": code,
                "list": words_of.text(code, "command language: label")}
        got = {key: words[key] for key in want}
        if got != want or words["description"] != words_of.description(code, position):
            report.fail(f"{when}: the page has {words}, expected {want} and the description "
                        f"{words_of.description(code, position)!r}")
            return False
        return True

    default = words_of.languages[0]
    steps = [(URL, default, "by default")]
    for code in words_of.languages[1:] + [default]:
        steps += [(URL + f"?lang={code}", code, f"with ?lang={code}"),
                  (URL, code, f"after a reload without ?lang={code}")]
    steps += [(URL + "?lang=xx", default, "with a language it does not speak")]
    for address, code, when in steps:
        words = load(address)
        if words is None or not expect(words, code, 0, when):
            return
    report.ok(f"every language of the catalogues by ?lang= and kept after a reload: "
              f"{', '.join(words_of.languages)}; ?lang=xx changes nothing")

    # The list, and the words that follow the state after it.
    last = words_of.languages[-1]
    Select(browser.driver.find_element("css selector", "[role=toolbar] select")).select_by_value(last)
    browser.press(Keys.ARROW_RIGHT)
    words = poll(lambda: browser.run(WORDS), lambda words: words["value"] == words_of.read_out(last, 1),
                 CHANGE_SECONDS)
    if not expect(words, last, 1, f"after choosing {last} in the list and Right") \
            or browser.run(TITLE_NOW) != "Skrzevid":
        return
    words = load(URL)
    if words is None or not expect(words, last, 0, "after a reload"):
        return
    report.ok(f"the list switches to {words_of.name(last)}, kept after a reload; Right then reads "
              f"{words_of.read_out(last, 1)!r} with its description")


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report("browser-check")
    with driven(report):
        browser = Chromium(report, "dpr1")
        try:
            path = Path()
            if check_opening(browser, report, path):
                check_keys(browser, report, path)
                check_mouse(browser, report, path)
                check_touch(browser, report, path)
                check_pause_step_slow(browser, report, path)
                check_zoom(browser, report, path)
                check_toolbar(browser, report, path)
                browser.press(Keys.F1)
                check_help(browser, report, "F1")
                check_keys_kept(browser, report)
                check_quiet(browser, report)
        finally:
            browser.quit()

        # A screen at 200 %, and one at 150 %, where a pixel of the page's
        # own is no whole number of device pixels, at a whole zoom of one
        # device pixel a form pixel: fitted, the form would be larger.
        for ratio in (2, 1.5):
            browser = Chromium(report, f"dpr{ratio}", f"--force-device-scale-factor={ratio}", address="?zoom=1")
            try:
                actual = browser.run("() => devicePixelRatio")
                if actual != ratio:
                    report.fail(f"the browser runs at devicePixelRatio {actual}, not {ratio}")
                elif page_check.wait_for_page(browser):
                    expect_window(browser, report, Path(), f"the opening window at devicePixelRatio {ratio}")
                else:
                    report.fail(f"at devicePixelRatio {ratio} the page did not open")
            finally:
                browser.quit()

        browser = Chromium(report, "language")
        try:
            check_language(browser, report)
        finally:
            browser.quit()
    return report.finish("Chromium test")


if __name__ == "__main__":
    sys.exit(main())
