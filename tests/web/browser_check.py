#!/usr/bin/python3
"""The web page in headless Chromium, driven through WebDriver and the
DevTools protocol, with real keys, clicks and a drag of the thumb.
After each change of state the canvas must show exactly a frame that the
native core renders for the same path of positions and ticks (canvas_check),
and the read-out, the slider's value text and the scene's description must
follow. The page's clock must ask for one wake-up at a time, about one
interval of the running timer apart, and for none where nothing moves.
The page must ask the network for
nothing, and at devicePixelRatios 1, 1.5 and 2 the screen must show the
window one picture pixel to one device pixel.

  browser_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from page_check import (ANIMATED, CAPTIONS, CHANGE_SECONDS, SCENE, Path, Report,  # noqa: E402
                        canvas_check, check_read, change_state, png_pixels, poll, read_page, rgba_to_rgb,
                        write_ppm)

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
BAR_WIDTH = 121   # the selector's picture, in its own pixels
BAR_MIDDLE = 8    # its middle row
# Where to press on the selector, in its own pixels from its left end.
LEFT_ARROW, RIGHT_ARROW = 8, 112
THUMB_MIDDLE = {0: 43, 1: 60, 2: 78, 3: 95}
DASHES = {-1: "reverse", 1: "forward", 3: "forward"}  # which way the current crawls
TITLE = "Skrzevid"

# Runs before the page's own script. Keeps every wake-up that the page arms
# with setTimeout (its delay, when it was armed, fired or cleared) and the
# most that were ever pending at once since the last mark; counts animation
# frames; records what the page's policy blocks.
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
    const requestAnimationFrame = window.requestAnimationFrame;
    let frames = 0;
    window.requestAnimationFrame = function (work) {
        frames++;
        return requestAnimationFrame.call(window, work);
    };
    window.testProbe = {
        mark: () => { mostPending = pending.size; return log.length; },
        since: (mark) => ({ wakeUps: log.slice(mark), pending: pending.size, mostPending: mostPending }),
        fired: () => fired,
        frames: () => frames,
        blocked: [],
    };
    document.addEventListener('securitypolicyviolation',
        (event) => window.testProbe.blocked.push(event.violatedDirective));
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


class Chromium:
    """A headless Chromium of its own profile, as page_check drives a page,
    with the mouse and screenshots besides."""

    def __init__(self, report, name, *flags):
        options = Options()
        options.binary_location = "/usr/bin/chromium"
        profile = tempfile.mkdtemp(prefix=name + "-", dir=report.work)
        for flag in (
            "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--force-color-profile=srgb", "--window-size=1000,700", "--user-data-dir=" + profile,
            *flags,
        ):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        service = Service("/usr/bin/chromedriver", log_output=os.path.join(report.work, name + "-driver.log"))
        self.driver = webdriver.Chrome(service=service, options=options)
        try:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": INSTRUMENT})
            self.driver.get_log("performance")  # the browser's own pages at its start
            self.driver.get(URL)
        except BaseException:
            self.driver.quit()
            raise

    def quit(self):
        self.driver.quit()

    def run(self, function):
        return self.driver.execute_script(f"return ({function})();")

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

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
        self.shortest = later_begun - first_read   # s between the two canvases, at least
        self.longest = time.monotonic() - begun    # ... and at most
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


def check_quiet(browser, report):
    """No animation frames, no request but for the page, no error, and a
    policy that blocks whatever asks for the network."""
    frames = browser.run("() => window.testProbe.frames()")
    if frames == 0:
        report.ok("the page asks for no animation frame")
    else:
        report.fail(f"the page asked for {frames} animation frames")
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


def main():
    # A timeout's SIGTERM too closes the browser on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    if not os.path.isfile(PAGE):
        print(f"FAIL: there is no page {PAGE}: build it with scripts/web")
        return 1
    report = Report("browser-check")
    try:
        browser = Chromium(report, "dpr1")
        try:
            path = Path()
            if check_opening(browser, report, path):
                check_keys(browser, report, path)
                check_mouse(browser, report, path)
                check_quiet(browser, report)
        finally:
            browser.quit()

        # A screen at 200 %, and one at 150 %, where a pixel of the page's
        # own is no whole number of device pixels.
        for ratio in (2, 1.5):
            browser = Chromium(report, f"dpr{ratio}", f"--force-device-scale-factor={ratio}")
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
    except WebDriverException as error:
        report.fail(f"the browser could not be driven: {error.msg}")
    return report.finish("Chromium test")


if __name__ == "__main__":
    sys.exit(main())
