#!/usr/bin/python3
"""The installable web app, the web build's site/ folder, in headless
Chromium through WebDriver and the DevTools protocol. A static server on
127.0.0.1 serves a copy of it under a sub-path, as a project page is served.
The browser must find the manifest and nothing that keeps the page from
being installed; the service worker must activate and control the page.
Then, with the network cut and the server stopped, the page must still open
on the core's opening scene (canvas_check), step with a key, and still be
installable. A new build (the page changed, its worker remade by
MakeWorker.cmake) must replace the old cache. No request may leave the
site's folder: neither the page's nor the worker's.

  site_check.py <site folder> <canvas_check> <cmake> <MakeWorker.cmake>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
from drivers import driven  # noqa: E402
import page_check  # noqa: E402
from page_check import ARROW_RIGHT, CAPTIONS, CHANGE_SECONDS, PAGE_SECONDS, Path, Report, poll  # noqa: E402

SITE, CANVAS_CHECK, CMAKE, MAKE_WORKER = sys.argv[1:5]
FOLDER = "some/project/"        # where the host serves the site: not its root
LATER_BUILD = "<!-- a later build -->"

# Waits for the worker to be active and through activating (its activate
# handler done); its state then and its scope.
WORKER_READY = """const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then((registration) => {
    const worker = registration.active;
    const report = () => done([worker.state, registration.scope]);
    if (worker.state === 'activating')
        worker.addEventListener('statechange', report, { once: true });
    else
        report();
});"""
CONTROLLER = "return navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL"
CACHE_NAMES = """const done = arguments[arguments.length - 1];
caches.keys().then(done);"""


class Server:
    """python3 -m http.server on 127.0.0.1, serving a folder that holds
    the site under FOLDER; stopped and started again on the same port."""

    def __init__(self, root, log):
        self.root, self.log = root, log
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.origin = f"http://127.0.0.1:{self.port}"
        self.process = None

    def start(self):
        with open(self.log, "a") as log:
            self.process = subprocess.Popen(
                ["/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1", str(self.port),
                 "--directory", self.root],
                stdout=subprocess.DEVNULL, stderr=log)

        def listening():
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return True
            except OSError:
                return self.process.poll() is not None
        poll(listening, bool, PAGE_SECONDS)
        if self.process.poll() is not None:
            raise RuntimeError(f"the server did not start on port {self.port}: see {self.log}")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None

    def answers(self):
        """(status, request line) of each request the server answered."""
        answered = []
        with open(self.log) as log:
            for line in log:
                request, _, rest = line.partition('" ')
                if '"' in request and rest[:3].isdigit():
                    answered.append((int(rest[:3]), request.split('"', 1)[1]))
        return answered


class Chromium:
    """A headless Chromium of its own profile that keeps a log of the
    network, the worker's requests too, as page_check drives a page."""

    def __init__(self, report, origin):
        self.origin = origin
        profile = tempfile.mkdtemp(prefix="profile-", dir=report.work)
        self.net_log = os.path.join(report.work, "net-log.json")
        self.driver = chromium.start(profile, (1400, 900), ["--log-net-log=" + self.net_log],
                                     logs=("browser", "performance"),
                                     driver_log=os.path.join(report.work, "driver.log"))
        self.page_requests = []
        # Past the HTTP cache, which would otherwise show a page offline by
        # itself: what comes without the network comes from the worker.
        self.cdp("Network.enable")
        self.cdp("Network.setCacheDisabled", cacheDisabled=True)

    def quit(self):
        self.read_performance_log()
        self.driver.quit()

    def run(self, function):
        return self.driver.execute_script(f"return ({function})();")

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def offline(self, offline):
        self.cdp("Network.emulateNetworkConditions", offline=offline, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)

    def read_performance_log(self):
        """Adds the URL of every request that a document of the origin sent
        since the last read; the browser's own pages are not the site's."""
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if (message["method"] == "Network.requestWillBeSent"
                    and message["params"].get("documentURL", "").startswith(self.origin + "/")):
                self.page_requests.append(message["params"]["request"]["url"])


def site_requests(net_log, origin):
    """The URL of every request that the browser's network stack started
    on behalf of a page of `origin`'s site, its workers' included, or None
    where the log cannot be read. The browser's own requests, which belong
    to no such page, are not the site's."""
    try:
        with open(net_log) as log:
            net = json.load(log)
    except (OSError, ValueError):
        return None
    if "constants" not in net or "URL_REQUEST_START_JOB" not in net["constants"].get("logEventTypes", {}):
        return None
    start = net["constants"]["logEventTypes"]["URL_REQUEST_START_JOB"]
    site = origin.rsplit(":", 1)[0]  # a site is scheme and host, without the port
    return [event["params"]["url"] for event in net["events"]
            if event["type"] == start and "url" in event.get("params", {})
            and event["params"].get("network_isolation_key", "").split(" ")[0] == site]


# The checks, in the order main() runs them

def check_manifest(browser, report, base, name):
    """The manifest is found beside the page, its start and scope the
    folder, and nothing keeps the page from being installed."""
    manifest = browser.cdp("Page.getAppManifest")
    installability = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    parsed = manifest.get("manifest") or {}
    problems = []
    if manifest["url"] != base + "manifest.webmanifest" or not manifest.get("data"):
        problems.append(f"the manifest found is {manifest['url']!r}")
    if manifest["errors"]:
        problems.append(f"the manifest has errors {manifest['errors']}")
    if (parsed.get("startUrl"), parsed.get("scope")) != (base, base):
        problems.append(f"start_url and scope are {parsed.get('startUrl')!r} and {parsed.get('scope')!r}")
    if installability:
        problems.append(f"the page cannot be installed: {installability}")
    if problems:
        report.fail(f"{name}: {'; '.join(problems)}")
    else:
        report.ok(f"{name}: the manifest beside the page, start and scope {base}, installable")


def check_worker(browser, report, base):
    """The worker activates for the folder and, once the page is loaded
    again, controls it, keeping one cache: the caches' names, or None."""
    state = browser.driver.execute_async_script(WORKER_READY)
    if state != ["activated", base]:
        report.fail(f"the service worker is {state}, not activated for {base}")
        return None
    browser.driver.get(base)
    controller = poll(lambda: browser.driver.execute_script(CONTROLLER), bool, CHANGE_SECONDS)
    names = browser.driver.execute_async_script(CACHE_NAMES)
    if controller != base + "sw.js":
        report.fail(f"after a reload the page is controlled by {controller!r}, not {base}sw.js")
    elif len(names) != 1:
        report.fail(f"the worker keeps the caches {names}, not one")
    else:
        report.ok(f"the service worker activates for {base} and controls the page after a reload")
    return names


def opens(browser, report, url, name):
    """Loads `url`, which must show the core's opening scene with the focus
    on the selector: the path from there, or None."""
    try:
        browser.driver.get(url)
    except WebDriverException as error:
        report.fail(f"{name}: the page does not load: {error.msg}")
        return None
    path = Path()
    if not page_check.wait_for_page(browser):
        report.fail(f"{name}: the page did not show its selector and scene within {PAGE_SECONDS} s")
        return None
    return path if page_check.expect_state(browser, report, CANVAS_CHECK, path, name) else None


def check_offline(browser, report, server, base):
    """Without the network and the server, the folder's address and
    index.html open on the opening scene, and a key steps the selector;
    the page can still be installed: the worker's cache holds it all."""
    browser.offline(True)
    server.stop()
    opens(browser, report, base + "index.html", "offline, index.html")
    path = opens(browser, report, base, "offline, the folder's address")
    if path:
        name = f"offline, ArrowRight to {CAPTIONS[1]!r}"
        if page_check.change_state(browser, report, path, name, lambda: browser.press(ARROW_RIGHT), 1):
            page_check.expect_state(browser, report, CANVAS_CHECK, path, name)
    check_manifest(browser, report, base, "offline")


# An icon as the worker's cache holds it for a launcher: its status and
# type. The page's own policy lets it fetch nothing.
CACHED_ICON = """const done = arguments[arguments.length - 1];
caches.match(arguments[0]).then((response) => done(response ? [response.status, response.headers.get('content-type')]
                                                            : [0, 'not in the cache']),
                                (error) => done([0, String(error)]));"""


def check_phone(browser, report, base):
    """On a phone (Chromium's emulation of one), offline: the app opens,
    can be installed, opens standalone, and has icons that a launcher may
    cut to its own shape, served from the worker's cache."""
    browser.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
    browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    try:
        if not opens(browser, report, base, "a phone, offline"):
            return
        manifest = browser.cdp("Page.getAppManifest")
        installability = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        data = json.loads(manifest.get("data") or "{}")
        maskable = [icon["src"] for icon in data.get("icons", []) if "maskable" in icon.get("purpose", "").split()]
        problems = []
        if installability:
            problems.append(f"it cannot be installed: {installability}")
        if data.get("display") != "standalone":
            problems.append(f"it opens as {data.get('display')!r}, not standalone")
        if not maskable:
            problems.append("its manifest names no maskable icon")
        for src in maskable:
            status, kind = browser.driver.execute_async_script(CACHED_ICON, base + src)
            if (status, kind) != (200, "image/png"):
                problems.append(f"the maskable icon {src} comes as {status} {kind}")
        if problems:
            report.fail(f"a phone, offline: {'; '.join(problems)}")
        else:
            report.ok(f"a phone, offline: installable, standalone, the maskable icons {maskable} from the cache")
    finally:
        browser.cdp("Emulation.clearDeviceMetricsOverride")
        browser.cdp("Emulation.setTouchEmulationEnabled", enabled=False)


def check_new_build(browser, report, server, base, copy, old_caches):
    """A new build of the site, its worker remade for it, replaces the old
    one: the page it serves is the new one, and the old cache is gone."""
    with open(os.path.join(copy, "index.html")) as page:
        html = page.read()
    with open(os.path.join(copy, "index.html"), "w") as page:
        page.write(html.replace("</body>", LATER_BUILD + "</body>"))
    with open(os.path.join(copy, "sw.js"), "rb") as worker:
        old_worker = worker.read()
    made = subprocess.run([CMAKE, f"-DSITE={copy}", "-P", MAKE_WORKER], capture_output=True, text=True)
    with open(os.path.join(copy, "sw.js"), "rb") as worker:
        new_worker = worker.read()
    if made.returncode != 0:
        report.fail(f"MakeWorker.cmake failed: {made.stdout}{made.stderr}")
        return
    if new_worker == old_worker:
        report.fail("MakeWorker.cmake writes the same worker for a changed page: browsers keep the old build")
        return
    server.start()
    browser.offline(False)
    # The visit that finds the new worker, which installs, takes over and
    # clears the old cache; the page it shows is still the old build's.
    browser.driver.get(base)
    names = poll(lambda: browser.driver.execute_async_script(CACHE_NAMES),
                 lambda names: len(names) == 1 and names[0] not in old_caches, PAGE_SECONDS)
    if len(names) != 1 or names[0] in old_caches:
        report.fail(f"after a visit to the new build the caches are {names}, the old ones {old_caches}")
        return
    browser.driver.get(base)
    page_check.wait_for_page(browser)
    if browser.run(f"() => document.body.innerHTML.includes({LATER_BUILD!r})"):
        report.ok("a new build's worker takes over: the old cache deleted, the new page served")
    else:
        report.fail("the new build's worker took over, but the next visit shows the old page")


def check_requests(report, browser, server, base):
    """Every request of the page and of its worker, in the browser and at
    the server, was for a file of the site's folder, or a data: URL."""
    page = browser.page_requests
    site = site_requests(browser.net_log, server.origin)
    problems = []
    if base not in page:
        problems.append(f"the page's requests do not include itself: {page}")
    if not site:
        problems.append("the network log holds no request of the site")
    foreign = sorted({url for url in page + (site or []) if not url.startswith((base, "data:"))})
    if foreign:
        problems.append(f"requests left the site's folder: {foreign}")
    unanswered = [(status, request) for status, request in server.answers() if status not in (200, 304)]
    if unanswered:
        problems.append(f"the server answered {unanswered}")
    if problems:
        report.fail("; ".join(problems))
    else:
        report.ok(f"{len(page)} requests of the page and {len(site)} of the browser's network for the site, "
                  f"all for {base} or data: URLs")


def main():
    # A timeout's SIGTERM too closes the browser and the server on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        print(f"FAIL: there is no site in {SITE}: build it with scripts/web")
        return 1
    report = Report("site-check")
    root = os.path.join(report.work, "host")
    copy = os.path.join(root, FOLDER)
    shutil.copytree(SITE, copy)
    server = Server(root, report.file("server.log"))
    base = f"{server.origin}/{FOLDER}"
    browser = None
    try:
        with driven(report):
            server.start()
            browser = Chromium(report, server.origin)
            if opens(browser, report, base, "online, the folder's address"):
                check_manifest(browser, report, base, "online")
                caches = check_worker(browser, report, base)
                if caches is not None:
                    check_offline(browser, report, server, base)
                    check_phone(browser, report, base)
                    check_new_build(browser, report, server, base, copy, caches)
            browser.quit()
            check_requests(report, browser, server, base)
            browser = None
    finally:
        if browser:
            browser.driver.quit()
        server.stop()
    return report.finish("Web app test")


if __name__ == "__main__":
    sys.exit(main())
