"""What the browser tests share: the page's canvas and screenshots written as
PPM files and held by canvas_check to what the native core renders for the
same path of selector positions and ticks, and the checks that every engine
runs alike: the focus at the start, the keys, pause and step.

The checks drive a page: an object with
    run(function)  calls a JavaScript function, given as source, in the page
                   and returns its result as JSON brings it back
    press(key)     presses and releases one key, a WebDriver key value
"""
import base64
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCENE = (873, 489)
CAPTIONS = {-1: "Napětí: -0,1V", 0: "Napětí:  0V", 1: "Napětí: 0,2V", 2: "Napětí: 0,4V", 3: "Napětí: 0,6V"}
ANIMATED = {-1, 1, 3}     # the positions whose animation runs
FASTEST_TICK = 0.1        # s, the shortest interval of the core's timers
PAGE_SECONDS = 20         # for the page to open and draw
CHANGE_SECONDS = 5        # for an input's effect to show

# WebDriver key values
ARROW_LEFT, ARROW_RIGHT, HOME, END = "\ue012", "\ue014", "\ue011", "\ue010"
SPACE, STEP = " ", "."


class Report:
    """Counts failures; keeps what a run read and wrote in a folder, which
    it names when a check fails and removes when all pass."""

    def __init__(self, name):
        self.work = tempfile.mkdtemp(prefix=name + "-")
        self.failures = 0
        self.files = 0

    def ok(self, message):
        print("ok:", message, flush=True)

    def fail(self, message):
        self.failures += 1
        print("FAIL:", " ".join(message.split()), flush=True)

    def verdict(self, name, problems, passed):
        """One check's outcome: its problems, or what `passed` says; whether it passed."""
        if problems:
            self.fail(f"{name}: {'; '.join(problems)}")
            return False
        self.ok(f"{name}: {passed}")
        return True

    def file(self, name):
        self.files += 1
        return os.path.join(self.work, "%03d-%s" % (self.files, name))

    def finish(self, what):
        if self.failures:
            print(f"{self.failures} checks failed; the pictures and logs are in {self.work}")
            return 1
        shutil.rmtree(self.work, ignore_errors=True)
        print(what, "passed")
        return 0


def page_to_check(page):
    """A check's start: a timeout's SIGTERM ends it through its finally
    clauses, which close its browsers; a page not yet built is named. False
    where there is no page."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    if os.path.isfile(page):
        return True
    print(f"FAIL: there is no page {page}: build it with scripts/web")
    return False


def poll(read, until, seconds):
    """read() until until(value) holds or `seconds` have passed; the last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = read()
        if until(value) or time.monotonic() > deadline:
            return value
        time.sleep(0.02)


# Pictures

def write_ppm(path, width, height, rgb):
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height))
        out.write(rgb)


def rgba_to_rgb(rgba):
    rgb = bytearray(len(rgba) // 4 * 3)
    for channel in range(3):
        rgb[channel::3] = rgba[channel::4]
    return rgb


def png_pixels(png, opaque=False):
    """(width, height, rows of RGB bytes) of an 8-bit, non-interlaced RGB or RGBA PNG;
    with `opaque`, one whose every pixel is."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, idat = 8, b""
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise ValueError(f"a PNG of depth {depth}, colour type {colour}, interlace {interlace}")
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
        if opaque and any(row[3::4] != b"\xff" * width for row in rows):
            raise ValueError("a PNG with pixels that are not opaque")
        return width, height, [rgba_to_rgb(row) for row in rows]
    return width, height, rows


# The page and the core

# The scene's canvas, RGBA bytes in base 64, read in one call.
CANVAS_RGBA = """() => {
    const canvas = document.querySelector('canvas.scene');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
}"""

# One call, so that no tick falls between the canvas and what the page says.
READ_PAGE = """() => {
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
    };
}"""

READ_TEXTS = """() => [document.querySelector('.label').textContent,
                       document.querySelector('[role=slider]').getAttribute('aria-valuetext')]"""

PAGE_READY = "() => !!document.querySelector('[role=slider]') && !!document.querySelector('canvas.scene')"


def wait_for_page(page):
    return poll(lambda: page.run(PAGE_READY), bool, PAGE_SECONDS)


def read_page(page, report):
    """What the page shows and says; the canvas also as a PPM file
    ("picture"), every pixel of which must be opaque."""
    shown = page.run(READ_PAGE)
    rgba = base64.b64decode(shown["pixels"])
    if any(alpha != 255 for alpha in rgba[3::4]):
        report.fail("the canvas has pixels that are not opaque")
    shown["picture"] = report.file("canvas.ppm")
    write_ppm(shown["picture"], shown["width"], shown["height"], rgba_to_rgb(rgba))
    return shown


def canvas_check(tool, mode, picture, steps):
    """canvas_check's facts as a dictionary and None, or None and why it failed."""
    result = subprocess.run([tool, mode, picture, *steps], capture_output=True, text=True)
    if result.returncode != 0:
        return None, "; ".join(line for line in (result.stdout + result.stderr).splitlines() if line.strip())
    facts = {}
    for line in result.stdout.splitlines():
        key, _, value = line.partition(" ")
        facts[key] = value
    return facts, None


def most_ticks(since):
    """As many ticks as one timer can have delivered since `since`, a time
    of time.monotonic(), with some room for a clock that runs late and
    catches up."""
    return int((time.monotonic() - since) / FASTEST_TICK) + 2


class Path:
    """The selector's changes so far, as canvas_check replays them: each
    position with the ticks its timer gave there. The page does not say how
    many it delivered, so where they are not known yet they are a range: at
    least as many as the last read showed, at most as many as the time since
    then allows."""

    def __init__(self):
        self.steps = []        # [position, fewest, most]; most None while the state lasts
        self.known_at = None   # when the current state had given `fewest` ticks or fewer

    def position(self):
        return self.steps[-1][0] if self.steps else 0

    def change(self, position, since):
        """The selector went to `position`, by an input sent at `since`."""
        if self.steps and self.steps[-1][2] is None:
            self.steps[-1][2] = self.steps[-1][1] + most_ticks(self.known_at)
        self.steps.append([position, 0, None if position in ANIMATED else 0])
        self.known_at = since

    def arguments(self, ticks=None):
        """The path for canvas_check; with `ticks`, exactly that many in the current state."""
        out = []
        for number, (position, fewest, most) in enumerate(self.steps):
            if most is None:
                most = fewest + most_ticks(self.known_at)
            if ticks is not None and number == len(self.steps) - 1:
                fewest = most = ticks
            out.append(str(position) if most == 0
                       else f"{position}:{fewest}" if fewest == most else f"{position}:{fewest}-{most}")
        return out

    def learn(self, ticks, read_at):
        """canvas_check's ticks of each step for a read begun at `read_at`.
        A scene that animates shows the dash phase, which every tick before
        moved, so the earlier ranges are then settled too; a still scene
        settles none of them."""
        if not self.steps:
            return
        self.steps[-1][1] = ticks[-1]
        self.known_at = read_at
        if self.position() in ANIMATED:
            for step, count in zip(self.steps[:-1], ticks):
                step[1] = step[2] = count


def check_read(tool, shown, path, ticks=None):
    """One read of the page against the core: the ticks it showed, or None
    and what is wrong."""
    steps = path.arguments(ticks)
    facts, why = canvas_check(tool, "state", shown["picture"], steps)
    if facts is None:
        return None, f"the canvas is not the core's scene after {' '.join(steps) or 'the start'}: {why}"
    problems = []
    if not shown["focused"]:
        problems.append("the selector does not have the focus")
    if shown["readOut"] != facts["caption"]:
        problems.append(f"the read-out says {shown['readOut']!r}, not {facts['caption']!r}")
    if shown["valueText"] != shown["readOut"]:
        problems.append(f"the slider's value text is {shown['valueText']!r}, the read-out {shown['readOut']!r}")
    if shown["description"] != facts["description"]:
        problems.append(f"the scene's description is {shown['description']!r}")
    if problems:
        return None, "; ".join(problems)
    return [int(count) for count in facts["ticks"].split()], None


def expect_state(page, report, tool, path, name):
    """The page after the change that ends `path`, against the core; where
    the scene animates, a later frame too. True if all holds."""
    started = time.monotonic()
    shown = read_page(page, report)
    ticks, problem = check_read(tool, shown, path)
    if problem:
        report.fail(f"{name}: {problem}")
        return False
    path.learn(ticks, started)
    caption = shown["readOut"]
    if path.position() not in ANIMATED:
        report.ok(f"{name}: the canvas is the core's scene, {caption!r}, the focus on the selector")
        return True
    started = time.monotonic()
    later = poll(lambda: read_page(page, report), lambda later: later["pixels"] != shown["pixels"],
                 CHANGE_SECONDS)
    if later["pixels"] == shown["pixels"]:
        report.fail(f"{name}: the scene stands still for {CHANGE_SECONDS} s")
        return False
    later_ticks, problem = check_read(tool, later, path)
    if problem:
        report.fail(f"{name}: a later frame: {problem}")
        return False
    path.learn(later_ticks, started)
    report.ok(f"{name}: {caption!r}, the core's scene after {ticks[-1]} and then {later_ticks[-1]} ticks")
    return True


def change_state(page, report, path, name, act, position):
    """Does `act`, which must take the selector to `position`, and waits for
    the read-out and the slider to say so. On a failure the path follows
    the page wherever it went, for the checks after it."""
    since = time.monotonic()
    act()
    want = [CAPTIONS[position]] * 2
    texts = poll(lambda: page.run(READ_TEXTS), lambda texts: texts == want, CHANGE_SECONDS)
    if texts == want:
        if position != path.position():
            path.change(position, since)
        return True
    report.fail(f"{name}: the read-out and the slider's value text say {texts}, not {want[0]!r}")
    went = [key for key, caption in CAPTIONS.items() if caption == texts[0]]
    if went and went[0] != path.position():
        path.change(went[0], since)
    return False


# Keys, one change each but at an end; End jumps from an animation that
# runs, over three states. They leave an animation running.
KEYS = [
    ("ArrowRight", ARROW_RIGHT, 1),
    ("ArrowLeft", ARROW_LEFT, 0),
    ("ArrowLeft", ARROW_LEFT, -1),
    ("Home at the left end", HOME, -1),
    ("End", END, 3),
    ("ArrowLeft", ARROW_LEFT, 2),
    ("Home", HOME, -1),
    ("ArrowRight", ARROW_RIGHT, 0),
    ("ArrowRight", ARROW_RIGHT, 1),
]


def check_opening(page, report, tool, path):
    """The page as it opens: the focus on the selector, the opening scene."""
    if not wait_for_page(page):
        report.fail(f"the page did not show its selector and scene within {PAGE_SECONDS} s")
        return False
    return expect_state(page, report, tool, path, "the opening page")


def check_keys(page, report, tool, path):
    for name, key, position in KEYS:
        name = f"{name} to {CAPTIONS[position]!r}"
        if change_state(page, report, path, name, lambda: page.press(key), position):
            expect_state(page, report, tool, path, name)


def check_pause_and_step(page, report, tool, path):
    """Space holds the animation; "." then moves it on by one tick."""
    if path.position() not in ANIMATED:
        report.fail(f"pause: the scene at {CAPTIONS[path.position()]!r} does not animate")
        return
    page.press(SPACE)
    started = time.monotonic()
    paused = read_page(page, report)
    ticks, problem = check_read(tool, paused, path)
    if problem:
        report.fail(f"Space: {problem}")
        return
    path.learn(ticks, started)
    time.sleep(1)  # the one deliberate wait: whether anything moves for a second
    later = read_page(page, report)
    if later["pixels"] != paused["pixels"]:
        report.fail("Space does not pause: the scene moved within a second")
        report.fail("'.' not checked: it steps a paused scene")
        return
    report.ok(f"Space pauses: the core's scene after {ticks[-1]} ticks stays for a second")

    page.press(STEP)
    stepped = poll(lambda: read_page(page, report), lambda shown: shown["pixels"] != paused["pixels"],
                   CHANGE_SECONDS)
    if stepped["pixels"] == paused["pixels"]:
        report.fail(f"'.' does not change the paused scene within {CHANGE_SECONDS} s")
        return
    _, problem = check_read(tool, stepped, path, ticks[-1] + 1)
    if problem:
        report.fail(f"'.' does not step one tick: {problem}")
        return
    path.learn([*ticks[:-1], ticks[-1] + 1], time.monotonic())
    report.ok(f"'.' steps the paused scene one tick, to the core's scene after {ticks[-1] + 1}")


def expect_screen(report, tool, png, path, name):
    """A screenshot of the page shows the window after `path`, one picture
    pixel per device pixel."""
    try:
        width, height, rows = png_pixels(png)
    except ValueError as error:
        report.fail(f"{name}: the screenshot: {error}")
        return
    scene_width, scene_height = SCENE
    if width < scene_width or height < scene_height:
        report.fail(f"{name}: the screenshot is only {width} x {height} device pixels")
        return
    picture = report.file("screen.ppm")
    write_ppm(picture, scene_width, scene_height,
              b"".join(bytes(row[:scene_width * 3]) for row in rows[:scene_height]))
    _, why = canvas_check(tool, "screen", picture, path.arguments())
    if why:
        report.fail(f"{name}: the screen does not show the window one to one: {why}")
    else:
        report.ok(f"{name}: the screen shows scene, panel and selector one picture pixel per device pixel")


def end_process_group(process, wait):
    """Gives a browser or driver started in a process group of its own
    `wait` seconds to end, then ends the group: whatever processes of its
    own outlived it."""
    try:
        process.wait(timeout=wait)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()
