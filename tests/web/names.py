"""The names on the picture as the page shows them, read in one call
(FACTS), and held to the core's table of their places and words
(names_table): what the aids' test and the test of the page in every hand
share.
"""
import json
import subprocess

from page_check import SCENE

FORM_WIDTH = SCENE[0]
CONTROLS = (0, 368, 185, 121)  # the panel of the read-out and the selector, over the scene's corner
# Where a text may lie beyond its anchor, in form pixels: the browser puts
# a line on whole device pixels.
ANCHOR_SLACK = 1.0

# Everything the page shows of the aids, in page (CSS) pixels from the
# form's top-left corner; `zoom` is the form's, by its width on the page.
FACTS = """() => {
    const form = document.querySelector('.form');
    const origin = form.getBoundingClientRect();
    const zoom = origin.width / %d;
    const local = (r) => [(r.left - origin.left) / zoom, (r.top - origin.top) / zoom,
                          r.width / zoom, r.height / zoom];
    const layer = document.querySelector('.names');
    const names = [...layer.children].filter((e) => !layer.hidden && getComputedStyle(e).display !== 'none')
        .map((e) => {
            const parts = {text: '', subscript: '', after: ''};
            const subscripts = [];
            for (const node of e.childNodes) {
                if (node.nodeName === 'SUB') {
                    parts.subscript += node.textContent;
                    subscripts.push(getComputedStyle(node).fontSize);
                } else {
                    parts[parts.subscript ? 'after' : 'text'] += node.textContent;
                }
            }
            const all = document.createRange();
            all.selectNodeContents(e);
            const first = document.createRange();
            if (e.firstChild && e.firstChild.nodeType === Node.TEXT_NODE)
                first.selectNodeContents(e.firstChild);
            const style = getComputedStyle(e);
            return {box: local(e.getBoundingClientRect()), ...parts, subscripts, fontSize: style.fontSize,
                    background: style.backgroundColor, radius: style.borderRadius,
                    fit: [e.scrollWidth, e.clientWidth, e.scrollHeight, e.clientHeight],
                    ink: e.childNodes.length ? local(all.getBoundingClientRect()) : null,
                    line: e.firstChild ? local(first.getBoundingClientRect()) : null};
        });
    const caption = document.querySelector('.label.wrapped');
    const describedBy = document.querySelector('canvas.scene').getAttribute('aria-describedby');
    const toolbar = document.querySelector('[role=toolbar]').getBoundingClientRect();
    return {
        zoom, form: [origin.width, origin.height], names,
        layerHidden: !!layer.closest('[aria-hidden=true]'),
        caption: caption && {
            shown: getComputedStyle(caption).display !== 'none', box: local(caption.getBoundingClientRect()),
            text: caption.textContent, fit: [caption.scrollHeight, caption.clientHeight],
            announced: !!caption.closest('[aria-live]'), hidden: !!caption.closest('[aria-hidden=true]')},
        description: document.getElementById(describedBy).textContent,
        toolbarTop: toolbar.top - origin.top, formBottom: origin.height,
        fullScreen: !!document.fullscreenElement,
        lang: document.documentElement.lang,
        readOut: document.querySelector('.label').textContent,
    };
}""" % FORM_WIDTH


def load_table(names_table):
    lines = subprocess.run([names_table], capture_output=True, text=True, check=True).stdout.splitlines()
    return {(row["language"], row["position"]): row for row in map(json.loads, lines)}


def css_colour(rgb):
    return "rgb(%d, %d, %d)" % tuple(rgb)


def near(a, b, slack=0.05):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


def name_problems(shown, wanted, zoom):
    """What is wrong with one name element against its row of the table."""
    label = wanted.get("text", "") + wanted.get("subscript", "") + wanted.get("after", "") or "a disc"
    box = wanted["box"]
    problems = []
    # The browser lays boxes out in 64ths of a CSS pixel.
    if not near(shown["box"], box, max(0.05, 2 / 64 / zoom)):
        problems.append(f"{label!r} lies at {[round(v, 2) for v in shown['box']]}, not {box}")
    if "disc" in wanted:
        if shown["background"] != css_colour(wanted["disc"]) or shown["radius"] != "50%" or shown["ink"]:
            problems.append(f"the disc at {box} is {shown['background']}, radius {shown['radius']}, "
                            f"not a circle of {css_colour(wanted['disc'])}")
        return problems
    parts = {key: shown[key] for key in ("text", "subscript", "after")}
    if parts != {key: wanted[key] for key in parts}:
        problems.append(f"{label!r} shows as {parts}")
    scroll_width, client_width, scroll_height, client_height = shown["fit"]
    if scroll_width > client_width or scroll_height > client_height:
        problems.append(f"{label!r} does not fit its box: scroll {scroll_width} x {scroll_height}, "
                        f"client {client_width} x {client_height}")
    if zoom == 1 and (shown["fontSize"] != "13px" or any(size != "9px" for size in shown["subscripts"])):
        problems.append(f"{label!r} is set in {shown['fontSize']}, its subscripts in {shown['subscripts']}")
    if not shown["ink"] or not shown["line"]:
        return problems + [f"{label!r} shows no text of its own"]
    left, _, width, _ = shown["ink"]
    right = left + width
    if left < box[0] - 0.5 or right > box[0] + box[2] + 0.5:
        problems.append(f"{label!r} runs from {left:.1f} to {right:.1f}, out of its box {box}")
    anchor_x = {"left": box[0], "centre": box[0] + box[2] // 2, "right": box[0] + box[2]}[wanted["align"]]
    at = {"left": left, "centre": (left + right) / 2, "right": right}[wanted["align"]]
    _, line_top, _, line_height = shown["line"]
    anchor_y = box[1] + box[3] // 2
    middle = line_top + line_height / 2
    if abs(at - anchor_x) > ANCHOR_SLACK or abs(middle - anchor_y) > ANCHOR_SLACK:
        problems.append(f"{label!r} ({wanted['align']}) is at ({at:.1f}, {middle:.1f}), "
                        f"not at its anchor ({anchor_x}, {anchor_y})")
    return problems
