"""The program's words as its gettext catalogues hold them, for the tests
that check what a person meets in each language. A new language in
po/LINGUAS is tested without a line changed here or in any test.

    words = Catalogues(source_dir, build_dir)
    words.languages                    # ["cs", "en", ...], the default first
    words.text("sk", "read-out at 0.2 V")   # "Napätie: 0,2V"
"""
import ast
import gettext
import pathlib
import re

STATES = ["-0.1 V", "0 V", "0.2 V", "0.4 V", "0.6 V"]


def _entries(template):
    """(msgctxt, msgid) of every keyed entry of a .pot file."""
    entries = []
    context = msgid = None
    field = None
    for line in template.read_text(encoding="utf-8").splitlines() + [""]:
        quoted = re.match(r'^(msgctxt|msgid|msgstr) (".*")$', line)
        if quoted:
            field = quoted.group(1)
            value = _unquote(quoted.group(2))
            if field == "msgctxt":
                context = value
            elif field == "msgid":
                msgid = value
        elif line.startswith('"') and field in ("msgctxt", "msgid"):
            if field == "msgctxt":
                context += _unquote(line)
            else:
                msgid += _unquote(line)
        elif not line.strip():
            if context is not None and msgid:
                entries.append((context, msgid))
            context = msgid = field = None
    return entries


def _unquote(text):
    # A PO string's escapes (\" \\ \n) are Python's.
    return ast.literal_eval(text)


class Catalogues:
    def __init__(self, source_dir, build_dir):
        po = pathlib.Path(source_dir) / "po"
        self.languages = [line.strip() for line in (po / "LINGUAS").read_text().splitlines()
                          if line.strip() and not line.startswith("#")]
        self._msgids = dict(_entries(po / "skrzevid.pot"))
        self._compiled = {}
        for code in self.languages:
            # The program's own compiled catalogues, as the build baked them.
            with open(pathlib.Path(build_dir) / "app" / "po" / f"{code}.mo", "rb") as mo:
                self._compiled[code] = gettext.GNUTranslations(mo)

    def keys(self):
        """Every key of the template, in its order."""
        return list(self._msgids)

    def text(self, code, key):
        return self._compiled[code].pgettext(key, self._msgids[key])

    def read_out(self, code, position):
        """The read-out at a selector position, -1 (-0.1 V) to 3 (0.6 V)."""
        return self.text(code, f"read-out at {STATES[position + 1]}")

    def description(self, code, position):
        return self.text(code, f"description at {STATES[position + 1]}")

    def command_labels(self, code):
        """(name, label) of every command with a label, in menu order."""
        labels = []
        for key in self._msgids:
            found = re.fullmatch(r"command (.+): label", key)
            if found:
                labels.append((found.group(1), self.text(code, key)))
        return labels

    def name(self, code):
        """The language's name in itself, as the list of languages shows it."""
        return self.text(code, "language's own name")
