"""The browsers the page's tests drive, each as an object that page_check's
checks take (run, press) with a little more: open an address, click, and a
screenshot of the viewport; Firefox and Chromium also run an async
function, read the console, take downloads into a folder and open a tab.

    Firefox   Firefox ESR over WebDriver BiDi, which it serves itself: headless,
              or in a window on the X screen of $DISPLAY
    Chromium  headless Chromium through chromedriver, with the DevTools protocol
    WebKit    MiniBrowser through WebKitWebDriver, on an X screen (it hangs headless)
"""
import asyncio
import base64
import contextlib
import json
import os
import socket
import subprocess
import tempfile

import websockets
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

import chromium
import page_check

CONTROL = "\ue009"  # WebDriver's key value

START_SECONDS = 30     # for the browser to serve WebDriver BiDi, or its driver to listen
COMMAND_SECONDS = 30   # for one command's answer

# The remote agent's recommended preferences keep the browser from asking
# the network for updates, telemetry and the like; its Remote Settings
# client is left, and a release build lets its server be replaced only where
# MOZ_REMOTE_SETTINGS_DEVTOOLS is set.
PREFERENCES = {"services.settings.server": "data:,"}


class BrowserError(Exception):
    pass


@contextlib.contextmanager
def driven(report):
    """Around a check's browsers: one that cannot be driven fails the check
    in a line of its report, rather than ending it with a traceback."""
    try:
        yield
    except BrowserError as error:
        report.fail(f"the browser could not be driven: {error}")
    except WebDriverException as error:
        report.fail(f"the browser could not be driven: {error.msg}")


class Firefox:
    """A Firefox of its own profile, and one BiDi session with its tab."""

    def __init__(self, report, name, ratio, preferences=None, environment=None, downloads=None, headless=True):
        """`preferences` beside the test's own, `environment` beside the
        process's (less its XDG folders); what a page downloads goes into
        the folder `downloads` without a question, where it is given.
        Headless, its clipboard holds text only; in a window it is the X
        screen's."""
        profile = os.path.join(report.work, name)
        home = os.path.join(report.work, name + "-home")
        os.makedirs(profile)
        os.makedirs(home)
        saving = {} if downloads is None else {
            "browser.download.dir": downloads, "browser.download.folderList": 2,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            "browser.download.alwaysOpenPanel": False}  # which would take the keyboard focus
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for key, value in {**PREFERENCES, "layout.css.devPixelsPerPx": str(ratio), **saving,
                               **(preferences or {})}.items():
                prefs.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        # A home of its own, where it keeps its caches and crash reports.
        variables = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        variables.update(HOME=home, MOZ_CRASHREPORTER_DISABLE="1", MOZ_REMOTE_SETTINGS_DEVTOOLS="1",
                         **(environment or {}))
        # Port 0: the browser takes a free one and writes it into the profile.
        with open(os.path.join(report.work, name + ".log"), "w") as log:
            self.process = subprocess.Popen(
                ["firefox-esr", *(["--headless"] if headless else []), "--profile", profile,
                 "--remote-debugging-port", "0"],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True, env=variables)
        self.loop = asyncio.new_event_loop()
        self.socket = None
        self.commands = 0
        self.events = []  # what the browser sent of its own since last taken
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
                if "method" in message:
                    self.events.append(message)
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

    def run_async(self, function):
        """Awaits the promise of an async function, given as source."""
        result = self.call("script.evaluate", expression=f"(async () => JSON.stringify(await ({function})()))()",
                           target={"context": self.context}, awaitPromise=True)
        if result["type"] != "success":
            raise BrowserError(f"script: {result['exceptionDetails']['text']}")
        return json.loads(result["result"]["value"])

    def watch_console(self):
        """From now on, console() has what the pages write to the console."""
        self.call("session.subscribe", events=["log.entryAdded"])

    def console(self):
        """What the pages wrote to the console since last asked: (level, text)."""
        self.call("browsingContext.getTree")  # the events sent before its answer
        entries = [(event["params"]["level"], event["params"].get("text") or "")
                   for event in self.events if event["method"] == "log.entryAdded"]
        self.events = [event for event in self.events if event["method"] != "log.entryAdded"]
        return entries

    def new_tab(self):
        """A new tab, which the page's commands then drive."""
        self.context = self.call("browsingContext.create", type="tab")["context"]

    def press(self, key, ctrl=False):
        keys = [CONTROL, key] if ctrl else [key]
        self.call("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard",
             "actions": [{"type": "keyDown", "value": k} for k in keys]
             + [{"type": "keyUp", "value": k} for k in reversed(keys)]}])

    def click(self, x, y):
        """A click at (x, y) of the page, in CSS pixels."""
        self.call("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                         {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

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
        """The viewport's device pixels, as PNG."""
        return base64.b64decode(self.call("browsingContext.captureScreenshot", context=self.context)["data"])


class Chromium:
    """A headless Chromium of its own profile, driven through chromedriver;
    `flags` beside the test's own, `environment` beside the process's. By
    default the page's room is one where the form fits once, and at twice
    its size whole, the toolbar below it; `viewport` gives another, `device`
    a phone or tablet instead (chromium.start)."""

    def __init__(self, report, name, flags=(), environment=None, viewport=(1900, 1000), device=None):
        profile = tempfile.mkdtemp(prefix=name + "-", dir=report.work)
        self.driver = chromium.start(profile, (viewport[0], viewport[1] + 300), flags,
                                     viewport=None if device else viewport, device=device,
                                     driver_log=os.path.join(report.work, name + "-driver.log"),
                                     environment=environment)

    def close(self):
        self.driver.quit()

    def open(self, url):
        self.driver.get(url)

    def run(self, function):
        return self.driver.execute_script(f"return ({function})();")

    def run_async(self, function):
        """Awaits the promise of an async function, given as source."""
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"({function})().then((value) => done({{value}}), (error) => done({{error: String(error)}}));")
        if "error" in result:
            raise BrowserError(f"script: {result['error']}")
        return result.get("value")

    def watch_console(self):
        pass  # the browser's log is kept from the start

    def console(self):
        """What the pages wrote to the console since last asked: (level, text)."""
        levels = {"SEVERE": "error", "WARNING": "warn", "INFO": "info", "DEBUG": "debug"}
        return [(levels.get(entry["level"], entry["level"]), entry["message"])
                for entry in self.driver.get_log("browser")]

    def allow_downloads(self, folder):
        """What a page downloads goes into `folder`, without a question."""
        self.cdp("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)

    def grant_clipboard(self):
        """Pages may write the clipboard and read it without a person's gesture."""
        self.cdp("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def new_tab(self):
        """A new tab, which the page's commands then drive."""
        self.driver.switch_to.new_window("tab")

    def press(self, key, ctrl=False):
        actions = ActionChains(self.driver)
        if ctrl:
            actions.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL)
        else:
            actions.send_keys(key)
        actions.perform()

    def click(self, x, y):
        """A click at (x, y) of the page, in CSS pixels."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.pointer_action.click()
        actions.perform()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def screenshot(self):
        """The viewport's device pixels, as PNG."""
        return base64.b64decode(self.cdp("Page.captureScreenshot", format="png")["data"])


MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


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

    def __init__(self, report, name="driver"):
        port = free_port()
        with open(os.path.join(report.work, name + ".log"), "w") as log:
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
            options = WebKitOptions()
            options.binary_location = MINIBROWSER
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

    def open(self, url):
        self.driver.get(url)

    def run(self, function):
        return json.loads(self.driver.execute_script(f"return JSON.stringify(({function})())"))

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()
