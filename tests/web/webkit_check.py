#!/usr/bin/python3
"""The web page in WebKit: MiniBrowser driven by WebKitWebDriver over
W3C WebDriver. Each change of state is held to the native core's frame for
the same path (canvas_check): the page opening from file:// with the focus
on the selector, the keys, pause and step. run_webkit_test.sh gives it an
X screen.

  webkit_check.py <skrzevid.html> <canvas_check>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import json
import os
import pathlib
import signal
import socket
import subprocess
import sys

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.webkitgtk.options import Options

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from page_check import Path, Report  # noqa: E402

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
BROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
START_SECONDS = 30  # for the driver to listen


class BrowserError(Exception):
    pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


class WebKit:
    """WebKitWebDriver, and through it one MiniBrowser window."""

    def __init__(self, report):
        port = free_port()
        with open(os.path.join(report.work, "driver.log"), "w") as log:
            self.process = subprocess.Popen(["WebKitWebDriver", f"--port={port}"],
                                            stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.driver = None
        try:
            def up():
                if self.process.poll() is not None:
                    raise BrowserError(f"WebKitWebDriver ended with status {self.process.returncode}")
                return listening(port)
            if not page_check.poll(up, bool, START_SECONDS):
                raise BrowserError(f"WebKitWebDriver did not listen within {START_SECONDS} s")
            options = Options()
            options.binary_location = BROWSER
            options.add_argument("--automation")
            self.driver = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}", options=options)
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.driver is not None:
            try:
                self.driver.quit()
            except WebDriverException:
                pass
        self.process.terminate()
        page_check.end_process_group(self.process, 10)

    # A page, as page_check drives it

    def run(self, function):
        return json.loads(self.driver.execute_script(f"return JSON.stringify(({function})())"))

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()


def main():
    # A timeout's SIGTERM too closes the browser and its driver on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    if not os.path.isfile(PAGE):
        print(f"FAIL: there is no page {PAGE}: build it with scripts/web")
        return 1
    report = Report("webkit-check")
    try:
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
    except BrowserError as error:
        report.fail(f"the browser could not be driven: {error}")
    except WebDriverException as error:
        report.fail(f"the browser could not be driven: {error.msg}")
    return report.finish("WebKit test")


if __name__ == "__main__":
    sys.exit(main())
