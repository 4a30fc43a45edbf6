#!/usr/bin/python3
"""The web page in a real browser: headless Chromium driven through
WebDriver, with real key events, clicks and a drag of the thumb. After each
change of state the canvas must show exactly a frame that the native core
renders for the same path of positions (canvas_check), the read-out, the
slider's value text and the scene's description must follow, and only the
state's own timer may run. The page must ask the network for nothing, and at
devicePixelRatios 1, 1.5 and 2 the screen must show the window one picture
pixel to one device pixel.

  browser_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import base64
import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

PAGE, CANVAS_CHECK = sys.argv[1:3]
WORK = tempfile.mkdtemp(prefix="browser-check-")
URL = pathlib.Path(PAGE).resolve().as_uri()
SCENE = (873, 489)
DASH_ROW = 342  # the top wire's row, where canvas_check reads the dashes
ANIMATION_TICKS = 600  # more than the slowest read can let pass
failures = 0


def ok(message):
    print("ok:", message, flush=True)


def fail(message):
    global failures
    failures += 1
    print("FAIL:", message, flush=True)


# Runs before the page's own script: keeps every interval that the page
# sets, with its period and the ticks it delivered, counts animation frames,
# and records what the page's policy blocks.
INSTRUMENT = """
(() => {
    const intervals = {};
    const setInterval = window.setInterval, clearInterval = window.clearInterval;
    window.setInterval = function (work, ms, ...rest) {
        const entry = { ms: ms, ticks: 0, running: true };
        const id = setInterval.call(window, function () {
            entry.ticks++;
            return work.apply(this, arguments);
        }, ms, ...rest);
        intervals[id] = entry;
        return id;
    };
    window.clearInterval = function (id) {
        if (intervals[id])
            intervals[id].running = false;
        return clearInterval.call(window, id);
    };
    const requestAnimationFrame = window.requestAnimationFrame;
    let frames = 0;
    window.requestAnimationFrame = function (work) {
        frames++;
        return requestAnimationFrame.call(window, work);
    };
    window.testProbe = {
        intervals: () => JSON.parse(JSON.stringify(intervals)),
        frames: () => frames,
        blocked: [],
    };
    document.addEventListener('securitypolicyviolation',
        (event) => window.testProbe.blocked.push(event.violatedDirective));
})();
"""

# One script, so that no tick falls between the canvas and what the page says.
READ_PAGE = """
const slider = document.querySelector('[role=slider]');
const canvas = document.querySelector('canvas.scene');
const description = document.getElementById(canvas.getAttribute('aria-describedby'));
const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let text = '';
for (let i = 0; i < bytes.length; i += 0x8000)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
return {
    width: canvas.width,
    height: canvas.height,
    pixels: btoa(text),
    focused: document.activeElement === slider,
    readOut: document.querySelector('.label').textContent,
    valueText: slider.getAttribute('aria-valuetext'),
    description: description ? description.textContent : null,
    intervals: window.testProbe.intervals(),
};
"""


def start_browser(name, *flags):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix=name + "-", dir=WORK)
    for flag in (
        "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--force-color-profile=srgb", "--window-size=1000,700", "--user-data-dir=" + profile,
        *flags,
    ):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service("/usr/bin/chromedriver", log_output=os.path.join(WORK, name + "-driver.log"))
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": INSTRUMENT})
    driver.get_log("performance")  # the browser's own pages at its start
    driver.get(URL)
    for _ in range(100):
        if driver.execute_script("return !!document.querySelector('[role=slider]')"):
            break
        time.sleep(0.05)
    return driver


def write_ppm(path, width, height, rgb):
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height))
        out.write(rgb)


def rgba_to_rgb(rgba):
    rgb = bytearray(len(rgba) // 4 * 3)
    for channel in range(3):
        rgb[channel::3] = rgba[channel::4]
    return rgb


reads = 0


def read_page(driver):
    """What the page shows and says; the canvas also as a PPM file, whose
    every pixel must be opaque."""
    global reads
    page = driver.execute_script(READ_PAGE)
    rgba = base64.b64decode(page["pixels"])
    if any(alpha != 255 for alpha in rgba[3::4]):
        fail("the canvas has pixels that are not opaque")
    reads += 1
    page["picture"] = os.path.join(WORK, "canvas-%03d.ppm" % reads)
    write_ppm(page["picture"], page["width"], page["height"], rgba_to_rgb(rgba))
    return page


def canvas_check(mode, picture, path):
    """canvas_check's verdict and what it printed, as a dictionary."""
    result = subprocess.run([CANVAS_CHECK, mode, picture, *path], capture_output=True, text=True)
    if result.returncode != 0:
        return None, (result.stdout + result.stderr).strip()
    facts = {}
    for line in result.stdout.splitlines():
        key, _, value = line.partition(" ")
        facts[key] = value
    return facts, None


class Path:
    """The selector's changes so far, each with the page's interval that its
    state started, if any, whose ticks the core must replay."""

    def __init__(self):
        self.steps = []

    def change(self, position):
        self.steps.append([position, None])

    def steps_for(self, page):
        """The path as canvas_check takes it, with the ticks as `page` counts them."""
        return [str(position) if interval is None else f"{position}:{page['intervals'][interval]['ticks']}"
                for position, interval in self.steps]

    def take_timer(self, page):
        """Ties the state just entered to the one interval the page runs."""
        running = [id for id, entry in page["intervals"].items() if entry["running"]]
        if len(running) == 1 and self.steps[-1][1] is None:
            self.steps[-1][1] = running[0]


def check_page(name, page, path):
    """One read of the page against the core: None, or what is wrong."""
    steps = path.steps_for(page)
    facts, why = canvas_check("state", page["picture"], steps)
    if facts is None:
        return f"the canvas is not the core's scene after {' '.join(steps)}: {why}"
    running = sorted(entry["ms"] for entry in page["intervals"].values() if entry["running"])
    problems = []
    if not page["focused"]:
        problems.append("the selector lost the focus")
    if page["readOut"] != facts["caption"]:
        problems.append(f"the read-out says {page['readOut']!r}, not {facts['caption']!r}")
    if page["valueText"] != page["readOut"]:
        problems.append(f"the slider's value text is {page['valueText']!r}, the read-out {page['readOut']!r}")
    if page["description"] != facts["description"]:
        problems.append(f"the scene's description is {page['description']!r}")
    if running != [int(ms) for ms in facts["timers"].split()]:
        problems.append(f"the page runs intervals of {running} ms, the core's timers {facts['timers']!r}")
    return "; ".join(problems) or None


def expect_state(driver, name, path, animated, dashes=None):
    """The page after the change that ends `path`, against the core."""
    page = read_page(driver)
    path.take_timer(page)
    problem = check_page(name, page, path)
    if problem:
        fail(f"{name}: {problem}")
        return
    caption = page["readOut"]
    if not animated:
        time.sleep(0.4)
        later = read_page(driver)
        if later["pixels"] != page["pixels"] or any(e["running"] for e in later["intervals"].values()):
            fail(f"{name}: the scene does not stay still")
            return
        ok(f"{name}: the canvas is the core's scene, {caption!r}, nothing ticks")
        return

    # It animates: later reads are the core's later frames; and between two
    # reads one tick apart (more could move the dashes by half their period
    # or more), the dashes crawl the right way.
    ticks = lambda p: sum(e["ticks"] for e in p["intervals"].values() if e["running"])
    time.sleep(0.4)
    later = read_page(driver)
    problem = check_page(name, later, path)
    if problem or ticks(later) <= ticks(page):
        fail(f"{name}: a later read: {problem or 'no tick came'}")
        return
    if dashes and not dashes_crawl(driver, name, dashes):
        return
    ms = [e["ms"] for e in later["intervals"].values() if e["running"]]
    ok(f"{name}: the core's frames after {ticks(page)} and {ticks(later)} ticks, {caption!r}, "
       f"a timer of {ms[0]} ms" + (f", dashes crawl {dashes}" if dashes else ""))


READ_DASH_ROW = """
const canvas = document.querySelector('canvas.scene');
const row = canvas.getContext('2d').getImageData(0, %d, canvas.width, 1).data;
const ticks = Object.values(window.testProbe.intervals())
    .filter((entry) => entry.running).reduce((sum, entry) => sum + entry.ticks, 0);
return [ticks, canvas.width, btoa(String.fromCharCode.apply(null, row))];
"""


def dashes_crawl(driver, name, direction):
    """Between two reads of the top wire's row one tick apart (more could
    move them by half their period or more), the dashes crawl `direction`."""
    def read_row(number):
        ticks, width, data = driver.execute_script(READ_DASH_ROW % DASH_ROW)
        picture = os.path.join(WORK, f"dash-row-{reads}-{number}.ppm")
        write_ppm(picture, width, 1, rgba_to_rgb(base64.b64decode(data)))
        return ticks, picture

    earlier = read_row(0)
    for number in range(1, 200):
        later = read_row(number)
        if later[0] == earlier[0] + 1:
            status = subprocess.run([CANVAS_CHECK, "dashes", earlier[1], later[1], direction],
                                    capture_output=True, text=True)
            if status.returncode == 0:
                return True
            if status.returncode != 3:
                fail(f"{name}: dashes {direction}: {status.stdout.strip()}")
                return False
        earlier = later
        time.sleep(0.01)
    fail(f"{name}: no two reads one tick apart showed the dashes move")
    return False


def press(driver, key):
    ActionChains(driver).send_keys(key).perform()


def slider_box(driver):
    return driver.execute_script(
        "const b = document.querySelector('[role=slider]').getBoundingClientRect();"
        "return [b.left, b.top];")


def click(driver, x, y):
    """A click at (x, y) of the page, in CSS pixels."""
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(x, y)
    actions.pointer_action.click()
    actions.perform()


def click_bar(driver, x):
    """A click on the selector, `x` pixels from its left end, at mid-height."""
    left, top = slider_box(driver)
    click(driver, round(left + x), round(top + 8))


def drag_bar(driver, from_x, to_x):
    """A drag along the selector in one move: a jump, with no position between."""
    left, top = slider_box(driver)
    actions = ActionBuilder(driver, duration=0)
    actions.pointer_action.move_to_location(round(left + from_x), round(top + 8))
    actions.pointer_action.pointer_down()
    actions.pointer_action.move_to_location(round(left + to_x), round(top + 8))
    actions.pointer_action.pointer_up()
    actions.perform()


def requests_made(driver):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def png_pixels(png):
    """(width, height, rgb) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    position, idat = 8, b""
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "an unusual PNG"
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                estimate = left + up - corner
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    if channels == 4:
        return width, height, [rgba_to_rgb(row) for row in rows]
    return width, height, rows


def expect_screen(driver, name, path):
    """A screenshot of the page shows the window after `path`, one picture
    pixel per device pixel."""
    width, height, rows = png_pixels(driver.get_screenshot_as_png())
    scene_width, scene_height = SCENE
    if width < scene_width or height < scene_height:
        fail(f"{name}: the screenshot is only {width} x {height} device pixels")
        return
    picture = os.path.join(WORK, "screen-%s.ppm" % name.replace(" ", "-"))
    write_ppm(picture, scene_width, scene_height,
              b"".join(bytes(row[:scene_width * 3]) for row in rows[:scene_height]))
    page = driver.execute_script("return window.testProbe.intervals()")
    steps = path.steps_for({"intervals": page})
    _, why = canvas_check("screen", picture, steps)
    if why:
        fail(f"{name}: the screen does not show the window one to one: {why}")
    else:
        ok(f"{name}: the screen shows scene, panel and selector one picture pixel per device pixel")


def main():
    if not os.path.isfile(PAGE):
        print(f"FAIL: there is no page {PAGE}: build it with scripts/web")
        return 1
    driver = start_browser("dpr1")
    try:
        page = read_page(driver)
        if page["focused"]:
            ok("the selector has the focus when the page opens")
        else:
            fail("the selector does not have the focus when the page opens")
        facts = driver.execute_script("""
            const canvas = document.querySelector('canvas.scene');
            const slider = document.querySelector('[role=slider]');
            return [document.documentElement.lang, canvas.getAttribute('role'),
                    canvas.getAttribute('aria-label'), slider.getAttribute('aria-label'),
                    slider.tabIndex];""")
        if facts[0] == "cs" and facts[1] == "img" and facts[2] and facts[3] and facts[4] == 0:
            ok(f"lang cs, the canvas a picture named {facts[2]!r}, a focusable slider named {facts[3]!r}")
        else:
            fail(f"lang, the canvas's role and name, the slider's name and tab index: {facts}")

        path = Path()
        expect_screen(driver, "the opening window at devicePixelRatio 1", path)
        expect_state(driver, "the opening scene", path, animated=False)

        # Keys, one change each; Home, End and the page keys jump only from
        # states where nothing runs, so that one timer runs at a time.
        for key, position, animated, dashes in [
            ("ARROW_RIGHT", 1, True, "forward"),
            ("ARROW_LEFT", 0, False, None),
            ("ARROW_LEFT", -1, True, "reverse"),
            ("ARROW_RIGHT", 0, False, None),
            ("END", 3, True, "forward"),
            ("PAGE_DOWN", 2, False, None),
            ("HOME", -1, True, "reverse"),
            ("PAGE_UP", 0, False, None),
        ]:
            press(driver, getattr(Keys, key))
            path.change(position)
            expect_state(driver, f"{key} to {position}", path, animated, dashes)

        # A click on the scene leaves the focus on the selector.
        click(driver, 600, 100)
        press(driver, Keys.ARROW_RIGHT)
        path.change(1)
        expect_state(driver, "a click on the scene, then a key", path, True, "forward")

        # The mouse: the arrows and the track step once; the thumb jumps.
        click_bar(driver, 8)
        path.change(0)
        expect_state(driver, "a click on the left arrow", path, False)
        drag_bar(driver, 43, 78)  # the thumb from 0 V to where 0.4 V's thumb lies
        path.change(2)
        expect_state(driver, "a drag of the thumb to 0.4 V", path, False)
        click_bar(driver, 100)
        path.change(3)
        expect_state(driver, "a click on the track right of the thumb", path, True, "forward")
        click_bar(driver, 112)
        expect_state(driver, "a click on the right arrow at the end", path, True, "forward")
        press(driver, Keys.PAGE_DOWN)
        path.change(2)
        expect_state(driver, "back to 0.4 V", path, False)
        expect_screen(driver, "the window at 0.4 V after the mouse", path)

        frames = driver.execute_script("return window.testProbe.frames()")
        if frames == 0:
            ok("the page asks for no animation frame")
        else:
            fail(f"the page asked for {frames} animation frames")

        urls = requests_made(driver)
        foreign = [url for url in urls if url != URL and not url.startswith("data:")]
        if URL in urls and not foreign:
            ok("the page made no request but for itself")
        else:
            fail(f"the page requested {foreign or urls}")
        errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        if errors:
            fail(f"the console shows errors: {errors}")
        else:
            ok("the console shows no error")

        # The policy in the page forbids the network, whoever asks.
        driver.execute_script("""
            fetch('http://127.0.0.1:9/x').catch(() => {});
            const image = new Image(); image.src = 'http://127.0.0.1:9/y.png';
            document.head.appendChild(Object.assign(document.createElement('script'),
                                                    { src: 'http://127.0.0.1:9/z.js' }));""")
        time.sleep(0.5)
        blocked = sorted(set(driver.execute_script("return window.testProbe.blocked")))
        if {"connect-src", "img-src", "script-src-elem"} <= set(blocked):
            ok(f"the page's security policy blocks {', '.join(blocked)}")
        else:
            fail(f"the page's security policy blocked only {blocked}")
    finally:
        driver.quit()

    # A screen at 200 %, and one at 150 %, where a pixel of the page's own
    # is no whole number of device pixels.
    for ratio in (2, 1.5):
        driver = start_browser(f"dpr{ratio}", f"--force-device-scale-factor={ratio}")
        try:
            actual = driver.execute_script("return devicePixelRatio")
            if actual != ratio:
                fail(f"the browser runs at devicePixelRatio {actual}, not {ratio}")
            else:
                expect_screen(driver, f"the opening window at devicePixelRatio {ratio}", Path())
        finally:
            driver.quit()

    if failures:
        print(f"{failures} checks failed; the pictures and logs are in {WORK}")
        return 1
    shutil.rmtree(WORK, ignore_errors=True)
    print("browser test passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except WebDriverException as error:
        print("FAIL: the browser could not be driven:", error.msg, "- logs in", WORK)
        sys.exit(1)
