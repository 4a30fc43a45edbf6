#!/usr/bin/python3
"""The web page's costs, each next to a minimal page in the same browser
(Debian's Chromium, headless), measured in one run:

- the page's size;
- navigation to the first painted scene (first contentful paint), against a
  page that only paints one canvas of the scene's size, alternately;
- the CPU time of the renderer process while the -0.1 V animation runs,
  against a page that moves one 12 x 12 square on such a canvas at the same
  100 ms tick, both open at once, so that both see the same machine; and
  the same on a screen of devicePixelRatio 3, where the page fits the form
  to its window at a fractional size;
- the same animation with the names on the picture and the caption on
  (?labels&caption), against the page with neither, both open at once,
  twice, the browsers' places swapped the second time;
- the page at rest (0 V) with the voice on (?voice), against the page with
  it off: the renderer's CPU, its threads' wake-ups (context switches) and
  the page's own timers. Both browsers reach a private speech-dispatcher
  (tests/speech_server.py) where one is installed, so that the voice
  has its voices.

  bench/web_bench.py [skrzevid.html] [--rounds N] [--seconds S]

The page defaults to build-web/app/skrzevid.html (scripts/web builds it).
"""
import argparse
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

import psutil
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import process_stats

# The tests' Chromium set-up and speech server.
TESTS = pathlib.Path(__file__).resolve().parent.parent / "tests"
sys.path[:0] = [str(TESTS), str(TESTS / "web")]
import chromium  # noqa: E402
from speech_server import SpeechServer, SpeechServerError  # noqa: E402

# A canvas of the scene's size, painted once from a script: the least a page
# does to show the scene.
CANVAS_PAGE = """<!doctype html><html><head><meta charset="utf-8">
<style>html, body { margin: 0 }</style></head><body>
<canvas width="873" height="489"></canvas>
<script>
const context = document.querySelector('canvas').getContext('2d');
context.fillStyle = '#888';
context.fillRect(0, 0, 873, 489);
</script></body></html>
"""

# One 12 x 12 square that moves every 100 ms, repainting only what it left
# and what it entered.
SQUARE_PAGE = """<!doctype html><html><head><meta charset="utf-8">
<style>html, body { margin: 0 }</style></head><body>
<canvas width="873" height="489"></canvas>
<script>
const context = document.querySelector('canvas').getContext('2d');
context.fillStyle = '#fff';
context.fillRect(0, 0, 873, 489);
let x = 0;
setInterval(() => {
    context.fillStyle = '#fff';
    context.fillRect(x, 200, 12, 12);
    x = (x + 4) % 861;
    context.fillStyle = '#00f';
    context.fillRect(x, 200, 12, 12);
}, 100);
</script></body></html>
"""


# Counts the page's timers as they fire, from before its own script runs.
COUNT_TIMERS = """
(() => {
    const setTimeout = window.setTimeout;
    window.timersFired = 0;
    window.setTimeout = function (work, ...rest) {
        return setTimeout.call(window, function () {
            window.timersFired++;
            return typeof work === 'function' ? work.apply(this, arguments) : undefined;
        }, ...rest);
    };
})();
"""


def browser(profile, flags=(), environment=None):
    # No logs kept: the browser pays for nothing that the pages do not ask for.
    return chromium.start(profile, (1000, 700), flags, logs=(), environment=environment)


def first_paint(driver, url):
    """Milliseconds from navigation to the first contentful paint."""
    driver.get("about:blank")
    driver.get(url)
    for _ in range(200):
        entries = driver.execute_script(
            "return performance.getEntriesByName('first-contentful-paint').map(e => e.startTime)")
        if entries:
            return entries[0]
        time.sleep(0.02)
    raise RuntimeError(f"{url} never painted")


def browser_processes(driver, kind):
    """The driver's browser processes of `kind` (its --type, or None for
    all of them)."""
    found = []
    for process in psutil.Process(driver.service.process.pid).children(recursive=True):
        try:
            command = " ".join(process.cmdline())
        except psutil.NoSuchProcess:
            continue
        if "chromium" in command and (kind is None or f"--type={kind}" in command):
            found.append(process)
    return found


def cpu(driver, kind):
    """CPU seconds used so far by the driver's browser processes of `kind`."""
    used = 0
    for process in browser_processes(driver, kind):
        try:
            used += process_stats.cpu_ns(process)
        except psutil.NoSuchProcess:
            continue
    return used / 1e9


def renderer_wake_ups(driver):
    """Context switches so far, voluntary and not, of every thread of the
    driver's renderer processes."""
    switches = 0
    for process in browser_processes(driver, "renderer"):
        try:
            switches += sum(map(sum, process_stats.thread_switches(process).values()))
        except psutil.NoSuchProcess:
            continue
    return switches


def side_by_side(pages, seconds, act=None, flags=(), environment=None):
    """Two browsers at once, one page each; for each, over `seconds` once
    `act(driver)` has been done: CPU seconds of its renderer and of all its
    processes, its renderer's wake-ups, the page's timers fired, and the
    page's title at the end."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="web-bench-pair-"))
    drivers = []
    try:
        for number, url in enumerate(pages):
            driver = browser(str(work / f"profile-{number}"), flags, environment)
            drivers.append(driver)
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_TIMERS})
            driver.get(url)
            if act:
                act(driver)
        time.sleep(2)  # the start's own work, the voices' arrival among it, is over

        def sample(driver):
            return (cpu(driver, "renderer"), cpu(driver, None), renderer_wake_ups(driver),
                    driver.execute_script("return window.timersFired"))
        before = [sample(driver) for driver in drivers]
        time.sleep(seconds)
        after = [sample(driver) for driver in drivers]
        return [[later - earlier for earlier, later in zip(first, last)] + [driver.title]
                for first, last, driver in zip(before, after, drivers)]
    finally:
        for driver in drivers:
            driver.quit()
        shutil.rmtree(work, ignore_errors=True)


def compare_aids(page, seconds):
    """The -0.1 V animation with the names and the caption on, and off:
    twice, the second time with the browsers' places swapped, so that
    neither page gains from being started first."""
    def to_reverse_bias(driver):
        ActionChains(driver).send_keys(Keys.ARROW_LEFT).perform()
    aided, plain = page.as_uri() + "?labels&caption", page.as_uri()
    first = side_by_side([aided, plain], seconds, to_reverse_bias)
    second = side_by_side([plain, aided], seconds, to_reverse_bias)
    on = [a + b for a, b in zip(first[0][:2], second[1][:2])]
    off = [a + b for a, b in zip(first[1][:2], second[0][:2])]
    for name, used, unused in [("renderer", on[0], off[0]), ("all the browser's processes", on[1], off[1])]:
        ratio = f"{used / unused:.2f}x" if unused else "no ratio"
        print(f"CPU of {name} at -0.1 V over 2 x {seconds:.0f} s with the names and the caption: "
              f"{50 * used / seconds:.2f} % of a core, without {50 * unused / seconds:.2f} %: {ratio}")


def compare_voice(page, seconds, work):
    """The page at rest with the voice on, and off, both browsers reaching a
    private speech server where one is installed."""
    try:
        server = SpeechServer(str(work / "speech"))
    except SpeechServerError as error:
        server = None
        print(f"(no speech server: {error}; the voice finds no voices)")
    try:
        flags = ["--enable-speech-dispatcher"] if server else []
        environment = {"SPEECHD_ADDRESS": server.address} if server else None
        on, off = side_by_side([page.as_uri() + "?voice", page.as_uri()], seconds, flags=flags,
                               environment=environment)
    finally:
        if server:
            server.close()
    print(f"at rest (0 V) over {seconds:.0f} s, voice on / off: renderer CPU {100 * on[0] / seconds:.2f} / "
          f"{100 * off[0] / seconds:.2f} % of a core, all processes {100 * on[1] / seconds:.2f} / "
          f"{100 * off[1] / seconds:.2f} %, renderer wake-ups {on[2]} / {off[2]}, page timers {on[3]} / {off[3]}; "
          f"the title with the voice on: {on[4]!r}")


def compare_with_square(page, work, seconds, where, flags=()):
    """The page at -0.1 V beside the one-square page, both open at once:
    the CPU of their renderers and of all their browsers' processes."""
    program = browser(str(work / f"program-profile{len(flags)}"), flags)
    square = browser(str(work / f"square-profile{len(flags)}"), flags)
    try:
        program.get(page.as_uri())
        ActionChains(program).send_keys(Keys.ARROW_LEFT).perform()  # -0.1 V
        square.get((work / "square.html").as_uri())
        time.sleep(1)
        scale = program.execute_script(
            "return document.querySelector('.form').getBoundingClientRect().width * devicePixelRatio / 873")
        kinds = {"renderer": "renderer", "all the browser's processes": None}
        before = {name: (cpu(program, kind), cpu(square, kind)) for name, kind in kinds.items()}
        time.sleep(seconds)
        after = {name: (cpu(program, kind), cpu(square, kind)) for name, kind in kinds.items()}
    finally:
        program.quit()
        square.quit()
    for name in kinds:
        used = [100 * (after[name][i] - before[name][i]) / seconds for i in range(2)]
        print(f"CPU of {name} at -0.1 V over {seconds:.0f} s{where} ({scale:.2f} device pixels a pixel): "
              f"{used[0]:.2f} % of a core, one-square page {used[1]:.2f} %: {used[0] / used[1]:.2f}x")


def main():
    parser = argparse.ArgumentParser()
    root = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("page", nargs="?", default=root / "build-web/app/skrzevid.html", type=pathlib.Path)
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    page = args.page.resolve()
    if not page.is_file():
        raise SystemExit(f"no page {page}: build it with scripts/web")

    work = pathlib.Path(tempfile.mkdtemp(prefix="web-bench-"))
    (work / "canvas.html").write_text(CANVAS_PAGE)
    (work / "square.html").write_text(SQUARE_PAGE)
    print(f"page size: {page.stat().st_size} bytes ({page.stat().st_size / 1024:.0f} KiB)")

    driver = browser(str(work / "paint-profile"))
    try:
        ours, canvas = [], []
        for _ in range(args.rounds):
            ours.append(first_paint(driver, page.as_uri()))
            canvas.append(first_paint(driver, (work / "canvas.html").as_uri()))
    finally:
        driver.quit()
    a, b = statistics.median(ours), statistics.median(canvas)
    print(f"first painted scene, median of {args.rounds}: {a:.1f} ms, "
          f"canvas page {b:.1f} ms: {a - b:+.1f} ms")

    compare_with_square(page, work, args.seconds, "")
    # A phone's or a sharp laptop's screen, where the page fits the form to
    # its window at a fractional size.
    compare_with_square(page, work, args.seconds, " at devicePixelRatio 3, the page at a fractional size",
                        ["--force-device-scale-factor=3"])
    compare_aids(page, args.seconds)
    compare_voice(page, args.seconds, work)


if __name__ == "__main__":
    main()
