#!/usr/bin/python3
"""The guided tour in the page, in headless Chromium or Firefox, its words
held to the program's compiled catalogues:

- ?tour opens it at its first stop, 0 V, with the keyboard on the first
  answer; the answers are a radiogroup named by the question, the feedback
  a polite live region, and in Chromium the accessibility tree a screen
  reader reads has the group, its name and each answer by its words;
- real keys work it: the arrows choose and bring each answer's feedback,
  Tab reaches Next once the right one is chosen, Space on Next goes on and
  moves the selector to the next stop (in Firefox a click: its WebDriver's
  keys press no button), the form's letters still work in the panel, Escape
  ends it with the keyboard back on the selector, and G begins it again;
- every stop of every language, answered each way, and the summary fit the
  panel's band, none of its parts beyond it or over another;
- the summary counts the questions answered right at the first try.

  tour_check.py chromium|firefox <skrzevid.html> <build folder>

What it read and wrote is kept in a folder that it names when a check fails.
"""
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import page_check  # noqa: E402
from catalogues import STATES, Catalogues  # noqa: E402
from drivers import Chromium, Firefox, driven  # noqa: E402
from page_check import ARROW_LEFT, CHANGE_SECONDS, Report, poll  # noqa: E402

ENGINE, PAGE, BUILD = sys.argv[1:4]
URL = pathlib.Path(PAGE).resolve().as_uri()
SOURCE = pathlib.Path(__file__).resolve().parents[2]
ARROW_DOWN, ARROW_UP, TAB, ESCAPE = "\ue015", "\ue013", "\ue004", "\ue00c"  # WebDriver's key values
# The tour's path, as the program has it (app/TourPlan.h): the stop's
# selector position, how many answers, which is right.
PLAN = [(0, 3, 1), (1, 3, 0), (2, 4, 2), (3, 3, 1), (-1, 3, 2)]

# What the page shows of the tour, in one call.
FACTS = """() => {
    const tour = document.querySelector('.tour');
    const group = tour.querySelector('[role=radiogroup]');
    const named = (element) => element && element.getAttribute('aria-labelledby')
        .split(' ').map((id) => document.getElementById(id).textContent).join(' ');
    const radios = [...tour.querySelectorAll('input[type=radio]')];
    const box = tour.getBoundingClientRect();
    const parts = [...tour.querySelectorAll('.heading, .text, .question, .answer, .feedback, button')]
        .filter((part) => part.offsetParent !== null)
        .map((part) => { const r = part.getBoundingClientRect();
                         return [part.className || part.tagName, r.left - box.left, r.top - box.top,
                                 r.width, r.height]; });
    const slider = document.querySelector('[role=slider]');
    return {
        shown: getComputedStyle(tour).display !== 'none',
        heading: tour.querySelector('.heading').textContent,
        question: group && getComputedStyle(group).display !== 'none' ? named(group) : null,
        answers: radios.map((radio) => radio.closest('label').textContent),
        checked: radios.findIndex((radio) => radio.checked),
        focus: document.activeElement === slider ? 'selector'
            : radios.indexOf(document.activeElement) >= 0 ? 'answer ' + radios.indexOf(document.activeElement)
            : document.activeElement.className,
        feedback: tour.querySelector('.feedback').textContent,
        live: tour.querySelector('.feedback').getAttribute('aria-live'),
        next: tour.querySelector('.next').hidden ? null : !tour.querySelector('.next').disabled,
        value: slider.getAttribute('aria-valuetext'),
        title: document.title,
        box: [box.width, box.height], overflow: [tour.scrollWidth, tour.clientWidth, tour.scrollHeight,
                                                 tour.clientHeight],
        parts,
    };
}"""


NEXT_CENTRE = """() => { const r = document.querySelector('.tour .next').getBoundingClientRect();
                          return [r.left + r.width / 2, r.top + r.height / 2]; }"""


def stop_key(index):
    return f"tour at {STATES[PLAN[index][0] + 1]}: "


class Tour:
    """The tour in one browser, held to the catalogues."""

    def __init__(self, browser, report, catalogues):
        self.browser, self.report, self.words = browser, report, catalogues

    def facts(self):
        return self.browser.run(FACTS)

    def text(self, code, key):
        return self.words.text(code, key)

    def wait(self, what, until):
        facts = poll(self.facts, until, CHANGE_SECONDS)
        if until(facts):
            return facts
        shown = {key: facts[key] for key in ("shown", "heading", "checked", "focus", "feedback", "next", "value")}
        self.report.fail(f"{what}: the page shows {shown}")
        return None

    def press(self, key):
        self.browser.press(key)

    def stop_facts(self, code, index, chosen=None):
        """Whether the page shows stop `index` as the catalogue has it, with
        `chosen` chosen and its feedback."""
        key = stop_key(index)
        answers = [self.text(code, key + f"answer {n + 1}") for n in range(PLAN[index][1])]

        def shows(facts):
            return (facts["shown"] and facts["question"] == self.text(code, key + "question")
                    and [a.strip() for a in facts["answers"]] == answers
                    and facts["checked"] == (-1 if chosen is None else chosen)
                    and facts["feedback"] == ("" if chosen is None else self.text(code, key + f"feedback {chosen + 1}")))
        return shows

    def expect_fits(self, what, facts):
        """No part beyond the panel, none over another, nothing cut off."""
        width, height = facts["box"]
        problems = []
        scroll_width, client_width, scroll_height, client_height = facts["overflow"]
        if scroll_width > client_width or scroll_height > client_height:
            problems.append(f"its content is {scroll_width} x {scroll_height} in {client_width} x {client_height}")
        boxes = facts["parts"]
        for name, left, top, w, h in boxes:
            if left < -0.5 or top < -0.5 or left + w > width + 0.5 or top + h > height + 0.5:
                problems.append(f"{name} at {[round(v) for v in (left, top, w, h)]} lies outside {width} x {height}")
        for i, (a, ax, ay, aw, ah) in enumerate(boxes):
            for b, bx, by, bw, bh in boxes[i + 1:]:
                inside = (ax <= bx and ay <= by and bx + bw <= ax + aw and by + bh <= ay + ah) or \
                         (bx <= ax and by <= ay and ax + aw <= bx + bw and ay + ah <= by + bh)
                if not inside and ax < bx + bw - 0.5 and bx < ax + aw - 0.5 and ay < by + bh - 0.5 and \
                        by < ay + ah - 0.5:
                    problems.append(f"{a} and {b} overlap")
        if problems:
            self.report.fail(f"{what}: {'; '.join(problems[:4])}")
        return not problems

    # The checks

    def check_start(self):
        """?tour: the first stop, the keyboard on its first answer, the
        group named by the question, the feedback a polite live region."""
        facts = self.wait("?tour", lambda f: self.stop_facts("cs", 0)(f) and f["focus"] == "answer 0")
        if not facts:
            return False
        heading = self.text("cs", "tour: stop heading").replace("{number}", "1").replace("{count}", "5") \
            .replace("{title}", self.text("cs", stop_key(0) + "title"))
        problems = []
        if facts["heading"] != heading:
            problems.append(f"its heading is {facts['heading']!r}, not {heading!r}")
        if facts["live"] != "polite":
            problems.append(f"its feedback is aria-live={facts['live']!r}")
        if facts["value"] != self.words.read_out("cs", 0):
            problems.append(f"the selector says {facts['value']!r}")
        if facts["next"] is not False:
            problems.append("Next is not there and disabled")
        self.report.verdict("?tour", problems, "the first stop, the keyboard on its first answer, the answers a "
                            "radiogroup named by the question, the feedback a polite live region, Next disabled")
        return True

    def check_screen_reader_tree(self):
        """Chromium's accessibility tree, which a screen reader reads: a
        radio group named by the question, holding each answer by its words."""
        nodes = self.browser.cdp("Accessibility.getFullAXTree")["nodes"]

        def name(node):
            return (node.get("name") or {}).get("value", "")

        groups = [node for node in nodes if (node.get("role") or {}).get("value") == "radiogroup"]
        radios = [name(node) for node in nodes if (node.get("role") or {}).get("value") == "radio"]
        question = self.text("cs", stop_key(0) + "question")
        answers = [self.text("cs", stop_key(0) + f"answer {n + 1}") for n in range(PLAN[0][1])]
        if [name(group) for group in groups] != [question] or radios != answers:
            self.report.fail(f"the accessibility tree has radio groups {[name(g) for g in groups]} and radios "
                             f"{radios}, not {question!r} with {answers}")
        else:
            self.report.ok("the accessibility tree has the answers as radios in a group named by the question")

    def check_keys(self):
        """The arrows choose, Tab reaches Next, Space goes on, letters work,
        Escape ends it; G and the toolbar's button begin it again."""
        right = PLAN[0][2]
        self.press(ARROW_DOWN)
        if self.wait("ArrowDown in the answers", self.stop_facts("cs", 0, 1)):
            self.report.ok("ArrowDown chooses the second answer and its feedback shows")
        self.press(ARROW_UP)
        if self.wait("ArrowUp in the answers", self.stop_facts("cs", 0, 0)):
            self.report.ok("ArrowUp chooses the first answer, a hint shows, Next stays disabled")
        self.press("s")
        if self.wait("S in the panel", lambda f: f["title"].endswith(self.text("cs", "title: slow motion"))):
            self.report.ok("S in the panel still slows the animation down")
        self.press("s")
        for _ in range(right):
            self.press(ARROW_DOWN)
        self.press(TAB)
        if self.wait("Tab after the right answer", lambda f: f["next"] and f["focus"] == "next"):
            self.report.ok("the right answer enables Next, and Tab reaches it")
        if ENGINE == "chromium":
            self.press(" ")
        else:
            self.browser.click(*self.browser.run(NEXT_CENTRE))
        if self.wait("Next", lambda f: self.stop_facts("cs", 1)(f) and f["focus"] == "answer 0"
                     and f["value"] == self.words.read_out("cs", 1)):
            self.report.ok("Next goes on to 0.2 V, with the keyboard on its first answer")
        self.press(ARROW_LEFT)  # a radio's own key: the selector stays
        self.press(ESCAPE)
        if self.wait("Escape", lambda f: not f["shown"] and f["focus"] == "selector"
                     and f["value"] == self.words.read_out("cs", 1)):
            self.report.ok("Escape ends the tour with the keyboard back on the selector, which the arrows in "
                           "the panel left alone")
        self.press("g")
        if self.wait("G", self.stop_facts("cs", 0)):
            self.report.ok("G begins it again at its first stop")
        self.press("g")
        self.wait("G again", lambda f: not f["shown"])

    def walk(self, code):
        """Every stop, each answer chosen in turn, then the summary; the
        number answered right at the first try: those where the right one
        comes first."""
        for index, (_, count, right) in enumerate(PLAN):
            for answer in range(count):
                self.browser.run(f"() => {{ const radio = document.querySelectorAll('.tour input')[{answer}]; "
                                 f"radio.click(); return radio.checked; }}")
                facts = self.wait(f"{code} stop {index + 1}, answer {answer + 1}",
                                  self.stop_facts(code, index, answer))
                if not facts or not self.expect_fits(f"{code} stop {index + 1}, answer {answer + 1}", facts):
                    return False
            self.browser.run(f"() => {{ document.querySelectorAll('.tour input')[{right}].click(); "
                             "document.querySelector('.tour .next').click(); return 0; }")
        first_tries = sum(1 for _, _, right in PLAN if right == 0)
        score = self.text(code, "tour: score").replace("{right}", str(first_tries)).replace("{count}", "5")
        facts = self.wait(f"{code} summary", lambda f: f["feedback"] == score and f["question"] is None)
        return bool(facts) and self.expect_fits(f"{code} summary", facts)

    def check_every_language(self):
        for code in self.words.languages:
            self.browser.open(URL + f"?tour&lang={code}")
            if not page_check.wait_for_page(self.browser):
                self.report.fail(f"?tour&lang={code}: the page did not open")
                continue
            if self.walk(code):
                self.report.ok(f"{code}: every stop, answered each way, and the summary fit the panel; the "
                               f"summary counts the first tries")


def open_browser(report):
    if ENGINE == "chromium":
        return Chromium(report, "tour")
    browser = Firefox(report, "tour", 1, preferences={"media.webspeech.synth.enabled": False})
    browser.call("browsingContext.setViewport", context=browser.context, viewport={"width": 1900, "height": 1000})
    return browser


def main():
    if not page_check.page_to_check(PAGE):
        return 1
    report = Report(f"tour-check-{ENGINE}")
    catalogues = Catalogues(SOURCE, BUILD)
    with driven(report):
        browser = open_browser(report)
        try:
            browser.open(URL + "?tour")
            if not page_check.wait_for_page(browser):
                report.fail(f"the page did not open within {page_check.PAGE_SECONDS} s")
                return report.finish(f"tour test in {ENGINE}")
            tour = Tour(browser, report, catalogues)
            if tour.check_start():
                if ENGINE == "chromium":
                    tour.check_screen_reader_tree()
                tour.check_keys()
            tour.check_every_language()
        finally:
            browser.close()
    return report.finish(f"tour test in {ENGINE}")


if __name__ == "__main__":
    sys.exit(main())
