#!/usr/bin/python3
"""The web page in Firefox, headless, driven over WebDriver BiDi, which the
browser serves itself. Each change of state is held to the native core's
frame for the same path (canvas_check): the page opening from file:// with
the focus on the selector, the keys, a touch drag of the thumb, pause and
step; and at devicePixelRatios 1 and 2, the screen shows the window one
picture pixel to one device pixel.

  firefox_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from drivers import Firefox, driven  # noqa: E402
from page_check import CAPTIONS, Path, Report  # noqa: E402

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
THUMB_MIDDLE = {1: 60, 3: 95}  # from the selector's left end, CSS pixels, at 0.2 V and at 0.6 V


def check_touch_drag(browser, report, path):
    """A finger drags the thumb from 0.2 V to the right end: 0.6 V."""
    if path.position() != 1:
        report.fail(f"a touch drag: it starts at {CAPTIONS[1]!r}, not {CAPTIONS[path.position()]!r}")
        return
    left, top = browser.run("() => { const box = document.querySelector('[role=slider]')"
                            ".getBoundingClientRect(); return [box.left, box.top]; }")
    y = round(top + 8)
    points = [(round(left + x), y) for x in range(THUMB_MIDDLE[1], THUMB_MIDDLE[3] + 1, 7)]
    name = f"a touch drag of the thumb from 0.2 V to the right end, {CAPTIONS[3]!r}"
    if page_check.change_state(browser, report, path, name, lambda: browser.touch_drag(points), 3):
        page_check.expect_state(browser, report, CANVAS_CHECK, path, name)


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report("firefox-check")
    with driven(report):
        for ratio in (1, 2):
            browser = Firefox(report, f"ratio{ratio}", ratio)
            try:
                # One device pixel a form pixel, where the form fits its
                # window once: fitted at ratio 2, it would be larger.
                browser.open(URL + ("?zoom=1" if ratio > 1 else ""))
                actual = browser.run("() => devicePixelRatio")
                if actual != ratio:
                    report.fail(f"the browser runs at devicePixelRatio {actual}, not {ratio}")
                    continue
                path = Path()
                if not page_check.check_opening(browser, report, CANVAS_CHECK, path):
                    continue
                page_check.expect_screen(report, CANVAS_CHECK, browser.screenshot(), path,
                                         f"the opening window at devicePixelRatio {ratio}")
                if ratio == 1:
                    page_check.check_keys(browser, report, CANVAS_CHECK, path)
                    check_touch_drag(browser, report, path)
                    page_check.check_pause_and_step(browser, report, CANVAS_CHECK, path)
            finally:
                browser.close()
    return report.finish("Firefox test")


if __name__ == "__main__":
    sys.exit(main())
