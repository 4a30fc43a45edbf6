#!/usr/bin/python3
"""The page's voice, through the browsers' speech synthesis.

In Chromium (with --enable-speech-dispatcher) and in Firefox, each with a
fresh private speech-dispatcher that writes down every text it is asked to
say and the voice asked for (../speech_server.py): nothing is said until the
voice is on; V says so; Right from 0 V says the Czech 0.2 V words, in the
Czech voice; Right pressed one after the other from -0.1 V to 0.6 V ends on
the 0.6 V words; off, the voice stops and says nothing more. With
?lang=en&voice the first key says the English words in the English voice.
The words are the core's: the spoken voltage, then the state's description
as names_table gives it.

In WebKit (MiniBrowser, which has English voices only and never reaches
speech-dispatcher), at the page's speechSynthesis.speak: in Czech the page
stays silent, and the title and the help say that there is no voice; in
English it speaks, in an English voice. run_voice_test.sh gives it an X
screen.

  voice_check.py <skrzevid.html> <names_table>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import json
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import page_check  # noqa: E402
from drivers import BrowserError, Chromium, Firefox, WebKit  # noqa: E402
from page_check import ARROW_LEFT, ARROW_RIGHT, CHANGE_SECONDS, HOME, Report, poll  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.support.select import Select  # noqa: E402
from speech_server import SpeechServer, SpeechServerError  # noqa: E402

PAGE, NAMES_TABLE = sys.argv[1:3]
URL = pathlib.Path(PAGE).resolve().as_uri()
# The voltage as the voice says it, before the description.
SPOKEN = {("cs", 1): "napětí 0,2 voltu. ", ("cs", 2): "napětí 0,4 voltu. ", ("cs", 3): "napětí 0,6 voltu. ",
          ("en", 1): "voltage 0.2 volts. ", ("en", 2): "voltage 0.4 volts. "}
VOICE_ON = {"cs": "hlas zapnut"}
# What the voice says in a second, at most, after a key: the server's
# record shows a text as soon as the module starts on it.
QUIET_SECONDS = 1.0
NO_VOICE_TITLE = "Skrzevid – bez hlasu"
NO_VOICE_NOTICE = "není žádný český hlas"
SLIDER_TEXT = "() => document.querySelector('[role=slider]').getAttribute('aria-valuetext')"


def load_descriptions():
    lines = subprocess.run([NAMES_TABLE], capture_output=True, text=True, check=True).stdout.splitlines()
    return {(row["language"], row["position"]): row["caption"]["text"] for row in map(json.loads, lines)}


class Session:
    """A browser with its page and the speech server it reaches."""

    def __init__(self, report, engine, browser, server):
        self.report, self.engine, self.browser, self.server = report, engine, browser, server

    def press(self, key, read_out=None):
        """A key; with `read_out`, waits for the selector to say it."""
        self.browser.press(key)
        if read_out and poll(lambda: self.browser.run(SLIDER_TEXT), lambda text: text == read_out,
                             CHANGE_SECONDS) != read_out:
            raise BrowserError(f"after the key the selector does not say {read_out!r}")

    def said_after(self, mark, until=None):
        """What the server was asked to say since `mark` texts: once `until`
        holds for it, or after QUIET_SECONDS when it is None."""
        if until is None:
            time.sleep(QUIET_SECONDS)  # deliberate: whether anything at all is said
            return self.server.said()[mark:]
        return poll(lambda: self.server.said()[mark:], until, CHANGE_SECONDS)

    def expect_last(self, name, mark, text, language):
        """The last text since `mark` is `text`, in the voice of `language`,
        and nothing comes after it."""
        said = self.said_after(mark, lambda said: bool(said) and said[-1][2] == text)
        if not said or said[-1][2] != text:
            self.report.fail(f"{self.engine}: {name}: the voice said {said}, not {text!r} last")
            return False
        later = self.said_after(mark + len(said))
        wrong = [(voice, words[:40]) for _, voice, words in said if voice != language]
        if later or wrong:
            self.report.fail(f"{self.engine}: {name}: then {later}; in another voice than {language!r}: {wrong}")
            return False
        return True


def check_czech(session, descriptions):
    """Silent until V; V says so; the keys say the state they reach, the
    last of several the last; off, silent again."""
    engine, report, server = session.engine, session.report, session.server
    session.press(ARROW_RIGHT, "Napětí: 0,2V")
    session.press(ARROW_LEFT, "Napětí:  0V")
    said = session.said_after(0)
    if said:
        report.fail(f"{engine}: with the voice off the page said {said}")
        return
    report.ok(f"{engine}: with the voice off, Right and Left say nothing")

    mark = len(server.said())
    session.press("v")
    if not session.expect_last("V", mark, VOICE_ON["cs"], "cs"):
        return
    mark = len(server.said())
    session.press(ARROW_RIGHT, "Napětí: 0,2V")
    wanted = SPOKEN[("cs", 1)] + descriptions[("cs", 1)]
    if not session.expect_last("Right from 0 V", mark, wanted, "cs"):
        return
    report.ok(f"{engine}: V says {VOICE_ON['cs']!r}; Right from 0 V says {wanted[:60]!r}... in the Czech voice")

    session.press(HOME, "Napětí: -0,1V")
    mark = len(server.said())
    for _ in range(4):
        session.browser.press(ARROW_RIGHT)
    if poll(lambda: session.browser.run(SLIDER_TEXT), lambda text: text == "Napětí: 0,6V",
            CHANGE_SECONDS) != "Napětí: 0,6V":
        report.fail(f"{engine}: four presses of Right from -0.1 V do not reach 0.6 V")
        return
    wanted = SPOKEN[("cs", 3)] + descriptions[("cs", 3)]
    if not session.expect_last("Right four times from -0.1 V", mark, wanted, "cs"):
        return
    report.ok(f"{engine}: Right four times from -0.1 V ends on the 0.6 V words "
              f"({len(server.said()) - mark} texts begun)")

    session.press("v")
    mark = len(server.said())
    session.press(ARROW_LEFT, "Napětí: 0,4V")
    said = session.said_after(mark)
    if said:
        report.fail(f"{engine}: with the voice off again the page said {said}")
    else:
        report.ok(f"{engine}: V again, and Left says nothing")


def check_english(session, descriptions):
    """The voice on from the address: the first key says the English words."""
    mark = len(session.server.said())
    session.press(ARROW_RIGHT, "Voltage: 0.2V")
    wanted = SPOKEN[("en", 1)] + descriptions[("en", 1)]
    if session.expect_last("?lang=en&voice and Right", mark, wanted, "en"):
        session.report.ok(f"{session.engine}: with ?lang=en&voice the first key, Right, says "
                          f"{wanted[:60]!r}... in the English voice")


def open_session(report, engine, url, server):
    environment = {"SPEECHD_ADDRESS": server.address}
    name = f"{engine}-{len(os.listdir(report.work))}"
    if engine == "Chromium":
        browser = Chromium(report, name, flags=["--enable-speech-dispatcher"], environment=environment)
    else:
        browser = Firefox(report, name, 1, environment=environment)
    try:
        browser.open(url)
        if not page_check.wait_for_page(browser):
            raise BrowserError(f"{url} did not open")
    except BaseException:
        browser.close()
        raise
    return Session(report, engine, browser, server)


def check_speech_dispatcher(report, engine, descriptions):
    """Each language in a browser of its own, with a server of its own."""
    for address, check in [("", check_czech), ("?lang=en&voice", check_english)]:
        with SpeechServer(report.file(f"{engine}-speech")) as server:
            session = open_session(report, engine, URL + address, server)
            try:
                check(session, descriptions)
            finally:
                session.browser.close()


# Keeps each utterance the page hands to speechSynthesis.speak, and speaks it.
# On the prototype: WebKit may collect the speechSynthesis object's wrapper
# while no script holds it, and what was set on it goes with it.
RECORD_SPEAK = """() => {
    window.spoken = [];
    const speak = SpeechSynthesis.prototype.speak;
    SpeechSynthesis.prototype.speak = function (utterance) {
        spoken.push({text: utterance.text, voice: utterance.voice && utterance.voice.lang});
        return speak.call(this, utterance);
    };
    return speechSynthesis.getVoices().map((voice) => voice.lang);
}"""
HELP_NOTICE = """() => { const notice = document.querySelector('dialog[open] p.notice');
                         return notice && !notice.hidden ? notice.textContent : null; }"""


def check_webkit(report, descriptions):
    """Czech stays silent where no voice speaks it, and says why; English
    speaks in an English voice."""
    browser = WebKit(report)
    try:
        browser.open(URL)
        if not page_check.wait_for_page(browser):
            report.fail("WebKit: the page did not open")
            return
        voices = browser.run(RECORD_SPEAK)
        if not voices or any(voice.lower().startswith("cs") for voice in voices):
            report.fail(f"WebKit: these checks need English voices only, and it has {voices}")
            return
        browser.press("v")
        title = poll(lambda: browser.run("() => document.title"), lambda title: title == NO_VOICE_TITLE,
                     CHANGE_SECONDS)
        if title != NO_VOICE_TITLE:
            report.fail(f"WebKit: with the voice on in Czech the title is {title!r}, not {NO_VOICE_TITLE!r}")
        browser.press(ARROW_RIGHT)
        time.sleep(QUIET_SECONDS)  # deliberate: whether anything is said
        spoken = browser.run("() => window.spoken")
        browser.press("\ue031")  # F1
        notice = poll(lambda: browser.run(HELP_NOTICE), bool, CHANGE_SECONDS)
        browser.press("\ue00c")  # Escape
        if poll(lambda: browser.run("() => !!document.querySelector('dialog[open]')"), lambda shown: not shown,
                CHANGE_SECONDS):
            report.fail("WebKit: Escape does not close the help")
            return
        if spoken or not notice or NO_VOICE_NOTICE not in notice:
            report.fail(f"WebKit: in Czech with English voices {voices} the page spoke {spoken}; "
                        f"the help says {notice!r}")
        else:
            report.ok(f"WebKit: in Czech with only the voices {sorted(set(voices))} the page is silent, "
                      f"the title says {title!r} and the help {notice!r}")

        Select(browser.driver.find_element("css selector", "[role=toolbar] select")).select_by_value("en")
        poll(lambda: browser.run("() => document.title"), lambda title: title == "Skrzevid", CHANGE_SECONDS)
        browser.press(ARROW_RIGHT)
        read_out = poll(lambda: browser.run(SLIDER_TEXT), lambda text: text == "Voltage: 0.4V", CHANGE_SECONDS)
        if read_out != "Voltage: 0.4V":
            report.fail(f"WebKit: after choosing English and Right the selector says {read_out!r}")
            return
        wanted = SPOKEN[("en", 2)] + descriptions[("en", 2)]
        spoken = poll(lambda: browser.run("() => window.spoken"),
                      lambda spoken: any(said["text"] == wanted for said in spoken), CHANGE_SECONDS)
        title = browser.run("() => document.title")
        english = [said for said in spoken if said["text"] == wanted and (said["voice"] or "").startswith("en")]
        others = [said for said in spoken if not (said["voice"] or "").lower().startswith("en")]
        if not english or others or title != "Skrzevid":
            report.fail(f"WebKit: in English the page spoke {spoken} with the title {title!r}, "
                        f"not {wanted[:40]!r}... in an English voice")
        else:
            report.ok(f"WebKit: in English Right says {wanted[:40]!r}... in the voice {english[0]['voice']!r}")
    finally:
        browser.close()


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report("voice-check")
    descriptions = load_descriptions()
    for engine in ("Chromium", "Firefox"):
        try:
            check_speech_dispatcher(report, engine, descriptions)
        except (BrowserError, SpeechServerError) as error:
            report.fail(f"{engine}: {error}")
        except WebDriverException as error:
            report.fail(f"{engine} could not be driven: {error.msg}")
    try:
        check_webkit(report, descriptions)
    except BrowserError as error:
        report.fail(f"WebKit: {error}")
    except WebDriverException as error:
        report.fail(f"WebKit could not be driven: {error.msg}")
    return report.finish("voice test")


if __name__ == "__main__":
    sys.exit(main())
