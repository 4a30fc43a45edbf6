#!/usr/bin/python3
"""The web page's costs, each next to a minimal page in the same browser
(Debian's Chromium, headless), measured in one run:

- the page's size;
- navigation to the first painted scene (first contentful paint), against a
  page that only paints one canvas of the scene's size, alternately;
- the CPU time of the renderer process while the -0.1 V animation runs,
  against a page that moves one 12 x 12 square on such a canvas at the same
  100 ms tick, both open at once, so that both see the same machine.

  bench/web_bench.py [skrzevid.html] [--rounds N] [--seconds S]

The page defaults to build-web/app/skrzevid.html (scripts/web builds it).
"""
import argparse
import os
import pathlib
import statistics
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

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


def browser(profile):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1000,700", "--user-data-dir=" + profile):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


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


def descendants(pid):
    children = {}
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(stat.parent.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def cpu(driver, kind):
    """CPU seconds used so far by the driver's browser processes of `kind`
    (its --type, or None for all of them)."""
    ticks = 0
    for pid in descendants(driver.service.process.pid):
        try:
            command = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes()
            if b"chromium" not in command or (kind and f"--type={kind}".encode() not in command):
                continue
            fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        ticks += int(fields[11]) + int(fields[12])  # utime, stime
    return ticks / os.sysconf("SC_CLK_TCK")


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

    program = browser(str(work / "program-profile"))
    square = browser(str(work / "square-profile"))
    try:
        program.get(page.as_uri())
        ActionChains(program).send_keys(Keys.ARROW_LEFT).perform()  # -0.1 V
        square.get((work / "square.html").as_uri())
        time.sleep(1)
        kinds = {"renderer": "renderer", "all the browser's processes": None}
        before = {name: (cpu(program, kind), cpu(square, kind)) for name, kind in kinds.items()}
        time.sleep(args.seconds)
        after = {name: (cpu(program, kind), cpu(square, kind)) for name, kind in kinds.items()}
    finally:
        program.quit()
        square.quit()
    for name in kinds:
        used = [100 * (after[name][i] - before[name][i]) / args.seconds for i in range(2)]
        print(f"CPU of {name} at -0.1 V over {args.seconds:.0f} s: {used[0]:.2f} % of a core, "
              f"one-square page {used[1]:.2f} %: {used[0] / used[1]:.2f}x")


if __name__ == "__main__":
    main()
