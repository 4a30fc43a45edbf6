"""Headless Chromium of a profile of its own, started through chromedriver:
the one set-up that the page's tests and its benchmark (bench/web_bench.py)
share, so that a flag changed here changes it for all of them. What drives
the page once it is open is each caller's own.
"""
import os

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

BINARY = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"

# The browser asks the network for nothing of its own (updates, components,
# sync), shows no first-run pages, and paints in sRGB whatever the machine's
# colour profile, so that its pixels can be compared with the core's.
FLAGS = ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--force-color-profile=srgb")


def start(profile, window, flags=(), logs=("browser",), driver_log=None, environment=None, viewport=None,
          device=None):
    """A WebDriver session with a new headless Chromium.

    profile      the folder of its profile
    window       (width, height) of its window, in CSS pixels
    viewport     (width, height) of the page's own room, in CSS pixels, where
                 it must be exactly that: the window's frame takes its share
    device       (width, height, ratio): instead, Chromium's emulation of a
                 phone or tablet of that many CSS pixels, at that device
                 pixel ratio, with a touch screen
    flags        command-line flags beside FLAGS
    logs         the logs that chromedriver keeps in full ("browser",
                 "performance"); none where a measurement should not pay for them
    driver_log   where chromedriver writes its own log, if anywhere
    environment  variables beside the process's, for chromedriver and the browser
    """
    options = Options()
    options.binary_location = BINARY
    width, height = window
    for flag in (*FLAGS, f"--window-size={width},{height}", "--user-data-dir=" + profile, *flags):
        options.add_argument(flag)
    if device:
        width, height, ratio = device
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": ratio, "touch": True}})
    if logs:
        options.set_capability("goog:loggingPrefs", {log: "ALL" for log in logs})
    service = Service(DRIVER, log_path=driver_log, env={**os.environ, **(environment or {})})
    driver = webdriver.Chrome(service=service, options=options)
    if viewport:
        width, height = viewport
        # A device scale factor of 0 keeps the browser's own.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 0, "mobile": False})
    return driver
