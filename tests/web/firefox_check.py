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
import asyncio
import base64
import json
import os
import pathlib
import signal
import subprocess
import sys

import websockets

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402
from page_check import CAPTIONS, Path, Report  # noqa: E402

PAGE, CANVAS_CHECK = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
START_SECONDS = 30     # for the browser to serve WebDriver BiDi
COMMAND_SECONDS = 30   # for one command's answer

# The remote agent's recommended preferences keep the browser from asking
# the network for updates, telemetry and the like; its Remote Settings
# client is left, and a release build lets its server be replaced only where
# MOZ_REMOTE_SETTINGS_DEVTOOLS is set.
PREFERENCES = {"services.settings.server": "data:,"}


class BrowserError(Exception):
    pass


class Firefox:
    """A headless Firefox of its own profile, and one BiDi session with its tab."""

    def __init__(self, report, name, ratio):
        profile = os.path.join(report.work, name)
        home = os.path.join(report.work, name + "-home")
        os.makedirs(profile)
        os.makedirs(home)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for key, value in {**PREFERENCES, "layout.css.devPixelsPerPx": str(ratio)}.items():
                prefs.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        # A home of its own, where it keeps its caches and crash reports.
        environment = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        environment.update(HOME=home, MOZ_CRASHREPORTER_DISABLE="1", MOZ_REMOTE_SETTINGS_DEVTOOLS="1")
        # Port 0: the browser takes a free one and writes it into the profile.
        with open(os.path.join(report.work, name + ".log"), "w") as log:
            self.process = subprocess.Popen(
                ["firefox-esr", "--headless", "--profile", profile, "--remote-debugging-port", "0"],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True, env=environment)
        self.loop = asyncio.new_event_loop()
        self.socket = None
        self.commands = 0
        try:
            server = os.path.join(profile, "WebDriverBiDiServer.json")

            def port():
                if self.process.poll() is not None:
                    raise BrowserError(f"firefox-esr ended with status {self.process.returncode}")
                try:
                    with open(server) as file:
                        return json.load(file)["ws_port"]
                except (OSError, ValueError, KeyError):
                    return None
            found = page_check.poll(port, bool, START_SECONDS)
            if not found:
                raise BrowserError(f"firefox-esr served no WebDriver BiDi within {START_SECONDS} s")
            async def connect():
                return await websockets.connect(f"ws://127.0.0.1:{found}/session", max_size=None)
            self.socket = self.wait(connect())
            self.call("session.new", capabilities={})
            self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
        except BaseException:
            self.close()
            raise

    def wait(self, work):
        try:
            return self.loop.run_until_complete(asyncio.wait_for(work, COMMAND_SECONDS))
        except asyncio.TimeoutError:
            raise BrowserError(f"firefox-esr did not answer within {COMMAND_SECONDS} s") from None
        except (OSError, websockets.WebSocketException) as error:
            raise BrowserError(f"the connection to firefox-esr: {error}") from None

    def call(self, method, **params):
        self.commands += 1
        number = self.commands

        async def exchange():
            await self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
            while True:
                message = json.loads(await self.socket.recv())
                if message.get("id") == number:
                    return message
        message = self.wait(exchange())
        if message.get("type") != "success":
            raise BrowserError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    def close(self):
        closed = False
        if self.socket is not None:
            try:
                self.call("browser.close")
                closed = True
                self.wait(self.socket.close())
            except Exception:
                pass  # an exchange cut short leaves the connection unusable; the kill below will do
        page_check.end_process_group(self.process, 10 if closed else 1)
        pending = asyncio.all_tasks(self.loop)
        for task in pending:
            task.cancel()

        async def settle():
            await asyncio.gather(*pending, return_exceptions=True)
        self.loop.run_until_complete(settle())
        self.loop.close()

    # A page, as page_check drives it

    def run(self, function):
        result = self.call("script.evaluate", expression=f"JSON.stringify(({function})())",
                           target={"context": self.context}, awaitPromise=False)
        if result["type"] != "success":
            raise BrowserError(f"script: {result['exceptionDetails']['text']}")
        return json.loads(result["result"]["value"])

    def press(self, key):
        self.call("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard",
             "actions": [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]}])

    def open(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def touch_drag(self, points):
        """A finger down on the first point, along the others, and up."""
        (x, y), *rest = points
        actions = [{"type": "pointerMove", "x": x, "y": y}, {"type": "pointerDown", "button": 0}]
        actions += [{"type": "pointerMove", "x": x, "y": y, "duration": 50} for x, y in rest]
        actions += [{"type": "pointerUp", "button": 0}]
        self.call("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": actions}])

    def screenshot(self):
        return base64.b64decode(self.call("browsingContext.captureScreenshot", context=self.context)["data"])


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
    # A timeout's SIGTERM too closes the browser on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    if not os.path.isfile(PAGE):
        print(f"FAIL: there is no page {PAGE}: build it with scripts/web")
        return 1
    report = Report("firefox-check")
    try:
        for ratio in (1, 2):
            browser = Firefox(report, f"ratio{ratio}", ratio)
            try:
                browser.open(URL)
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
    except BrowserError as error:
        report.fail(f"the browser could not be driven: {error}")
    return report.finish("Firefox test")


if __name__ == "__main__":
    sys.exit(main())
