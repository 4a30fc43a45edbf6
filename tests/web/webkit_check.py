#!/usr/bin/python3
"""The web page in WebKit: MiniBrowser driven by WebKitWebDriver over
W3C WebDriver. Each change of state is held to the native core's frame for
the same path (canvas_check): the page opening from file:// with the focus
on the selector, the keys, pause and step. run_webkit_test.sh gives it an
X screen.

  webkit_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from drivers import WebKit, driven  # noqa: E402
from page_check import Path, Report  # noqa: E402

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report("webkit-check")
    with driven(report):
        browser = WebKit(report)
        try:
            browser.driver.get(URL)
            path = Path()
            if page_check.check_opening(browser, report, CANVAS_CHECK, path):
                page_check.expect_screen(report, CANVAS_CHECK, browser.driver.get_screenshot_as_png(), path,
                                         "the opening window")
                page_check.check_keys(browser, report, CANVAS_CHECK, path)
                page_check.check_pause_and_step(browser, report, CANVAS_CHECK, path)
        finally:
            browser.close()
    return report.finish("WebKit test")


if __name__ == "__main__":
    sys.exit(main())
