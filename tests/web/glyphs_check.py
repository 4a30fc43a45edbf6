#!/usr/bin/python3
"""Every character of every text of every language has a glyph in the font
stack that the page shows it in, in headless Chromium: no box, and no face
from outside the stack that the browser would find on its own.

The stacks are read off the page as it runs (every element that shows
text, the help open and a notice shown, the names and the caption on), each
with its style and weight. The texts are the compiled catalogues'
(po/LINGUAS, every key). Each character is measured in a canvas in
`<stack>, Probe`, where the probe is a font made for the run that has every
character as a box eight em wide: the browser takes a family of the stack
where one has the glyph, and the probe, before any face of its own, where
none has. A character as wide as the probe is missing from the stack.
Beside the texts, characters that no stack has (a hieroglyph, a private
code point) and a stack of one family that is not installed show that the
probe wins wherever the stack has no glyph.

  glyphs_check.py <skrzevid.html> <native build folder>
"""
import base64
import json
import pathlib
import signal
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))
import page_check  # noqa: E402
from catalogues import Catalogues  # noqa: E402
from drivers import BrowserError, Chromium  # noqa: E402
from page_check import CHANGE_SECONDS, Report, poll  # noqa: E402
from probe_font import PROBE_ADVANCE, probe_font  # noqa: E402

PAGE, BUILD = sys.argv[1:3]
F1 = "\ue031"  # WebDriver's key value
SIZE = 16  # px; the probe's width scales with it, the verdict does not
PROBE = "SkrzevidProbe"
# No face has these: an Egyptian hieroglyph and a private-use code point.
NOWHERE = ["\U00013000", "\ue000"]
NOT_INSTALLED = "'Skrzevid No Such Family'"

# Each face the page shows text in: the elements with text of their own,
# and the controls, whose text the browser draws.
STACKS = """() => {
    const found = {};
    for (const e of document.body.querySelectorAll('*')) {
        if (['SCRIPT', 'STYLE', 'CANVAS'].includes(e.tagName))
            continue;
        const text = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
        if (!text && !['BUTTON', 'SELECT', 'OPTION'].includes(e.tagName))
            continue;
        const s = getComputedStyle(e);
        const key = [s.fontStyle, s.fontWeight, s.fontFamily].join('|');
        (found[key] = found[key] || []).push(e.tagName.toLowerCase() + (e.className ? '.' + e.className : ''));
    }
    return Object.entries(found).map(([key, where]) => {
        const [style, weight, family] = key.split('|');
        return {style, weight, family, where: [...new Set(where)]};
    });
}"""

# Loads the probe, then measures, for each stack, each character in the
# stack with the probe behind it and in the probe alone.
MEASURE = """async () => {
    const bytes = Uint8Array.from(atob(%(font)s), (c) => c.charCodeAt(0));
    const probe = new FontFace(%(probe)s, bytes.buffer);
    await probe.load();
    document.fonts.add(probe);
    const context = document.createElement('canvas').getContext('2d');
    const width = (font, text) => { context.font = font; return context.measureText(text).width; };
    const results = [];
    for (const {language, characters} of %(jobs)s) {
        // Generic families may stand for another face in another language.
        document.documentElement.lang = language;
        for (const stack of %(stacks)s) {
            const face = stack.style + ' ' + stack.weight + ' %(size)dpx ';
            const alone = width(face + %(probe)s, 'x');
            const missing = characters.filter(
                (c) => width(face + stack.family + ', ' + %(probe)s, c) >= alone * 0.99);
            results.push({language, family: stack.family, style: stack.style, weight: stack.weight, alone,
                          missing});
        }
    }
    return results;
}"""


def name(character):
    return f"U+{ord(character):04X} '{character}' ({unicodedata.name(character, 'unnamed')})"


def texts_by_character(catalogues):
    """For each language: each character (but control characters) of its
    texts, with the keys of the texts that hold it."""
    found = {}
    for code in catalogues.languages:
        characters = found.setdefault(code, {})
        for key in catalogues.keys():
            for character in catalogues.text(code, key):
                if unicodedata.category(character) != "Cc":
                    characters.setdefault(character, []).append(key)
    return found


def main():
    # A timeout's SIGTERM too closes the browser on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))
    report = Report("glyphs-check")
    catalogues = Catalogues(HERE.parents[1], BUILD)
    characters = texts_by_character(catalogues)
    every = set(NOWHERE).union(*characters.values(), "x")
    font = base64.b64encode(probe_font(every, PROBE)).decode()
    try:
        browser = Chromium(report, "chromium")
    except Exception as error:
        print(f"FAIL: Chromium did not start: {error}")
        return 1
    try:
        # The names and the caption shown, and a notice of a bad parameter.
        browser.open(pathlib.Path(PAGE).resolve().as_uri() + "?labels&caption&zoom=99")
        if not page_check.wait_for_page(browser):
            report.fail("the page did not open")
            return report.finish("glyphs test")
        browser.press(F1)
        if not poll(lambda: browser.run("() => !!document.querySelector('dialog[open]')"), bool, CHANGE_SECONDS):
            report.fail("F1 did not open the help, whose faces are then left out")
        stacks = browser.run(STACKS)
        for stack in stacks:
            report.ok(f"the page shows text in {stack['style']} {stack['weight']} {stack['family']} "
                      f"({', '.join(stack['where'][:4])})")

        jobs = [{"language": code, "characters": sorted(found)} for code, found in characters.items()]
        controls = [{"language": catalogues.languages[0], "characters": NOWHERE + ["x"]}]
        probed = [{**stack, "family": NOT_INSTALLED} for stack in stacks[:1]]
        script = MEASURE % {"font": json.dumps(font), "probe": json.dumps(PROBE), "size": SIZE,
                            "jobs": json.dumps(controls + jobs), "stacks": json.dumps(stacks)}
        results = browser.run_async(script)
        # The family that is not installed, measured separately: all of it is the probe's.
        missing_stack = browser.run_async(MEASURE % {
            "font": json.dumps(font), "probe": json.dumps(PROBE), "size": SIZE,
            "jobs": json.dumps(controls), "stacks": json.dumps(probed)})
    except BrowserError as error:
        report.fail(str(error))
        return report.finish("glyphs test")
    finally:
        browser.close()

    # The probe itself: loaded, and as wide as it was made.
    widths = {round(result["alone"], 1) for result in results + missing_stack}
    if widths != {round(PROBE_ADVANCE * SIZE, 1)}:
        report.fail(f"the probe font measures {sorted(widths)} px, not {PROBE_ADVANCE * SIZE} px: "
                    "it did not load, and nothing below would be found missing")
        return report.finish("glyphs test")

    # Its proof: what no face has, and a stack that has nothing, are found missing.
    control_results = results[:len(stacks)]
    for result in control_results:
        if sorted(result["missing"]) != sorted(NOWHERE):
            report.fail(f"in {result['family']}, of {', '.join(map(name, NOWHERE + ['x']))} the check finds "
                        f"{[name(c) for c in result['missing']]} missing; it must find exactly the first two")
    if sorted(missing_stack[0]["missing"]) != sorted(NOWHERE + ["x"]):
        report.fail(f"in {NOT_INSTALLED}, which is not installed, the check finds only "
                    f"{[name(c) for c in missing_stack[0]['missing']]} missing")
    if not report.failures:
        report.ok(f"the check finds {' and '.join(map(name, NOWHERE))} missing from every stack, and 'x' "
                  f"from {NOT_INSTALLED}, where the browser would draw them from its own faces")

    faults = 0
    for result in results[len(stacks):]:
        code = result["language"]
        for character in result["missing"]:
            faults += 1
            keys = characters[code][character]
            report.fail(f"{code}: {name(character)} has no glyph in {result['style']} {result['weight']} "
                        f"{result['family']}; it is in {', '.join(repr(k) for k in keys[:5])}"
                        + (f" and {len(keys) - 5} more" if len(keys) > 5 else ""))
    if not faults:
        total = sum(len(found) for found in characters.values())
        report.ok(f"every character of every text of {', '.join(catalogues.languages)} ({total} by language) "
                  f"has a glyph in each of the page's {len(stacks)} stacks")
    return report.finish("glyphs test")


if __name__ == "__main__":
    sys.exit(main())
