#!/usr/bin/python3
"""A private speech-dispatcher that writes down what it is asked to say,
for the tests of the voice, the desktop program's and the page's in the
browsers, and for the benchmarks.

Its one output module is sd_generic, whose synthesis command appends a line
to a file for each text: the language and the voice that the client asked
for, and the text. The voices "cs" and "en" are offered under the names the
browsers show; a Czech text read by the voice "en" would show as such.
Audio goes to ALSA's null device, so nothing is heard and no sound card is
needed.

    with SpeechServer(folder) as server:
        environment["SPEECHD_ADDRESS"] = server.address
        ...
        server.said()   # [(language, voice, text), ...], oldest first

From a shell (e2e/speech_server.sh), `speech_server.py FOLDER` starts one
and leaves it running. It prints the address, the server's process id and
the record's file, a line each; the record has a line for each text,
"LANGUAGE<tab>VOICE<tab>TEXT".
"""
import os
import shutil
import socket
import subprocess
import sys
import time

START_SECONDS = 10  # for the server to listen on its socket
GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"

# Each text is one line of the record: the command's arguments cannot carry
# a tab or a newline, since the server's configuration reads backslashes.
RECORD = """#!/bin/sh
printf '%s\\t%s\\t%s\\n' "$1" "$2" "$3" >> "{said}"
# A little time per text, as a real voice takes, so that a queue can form.
sleep 0.3
"""

SERVER_CONFIGURATION = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
"""

# Without its languages the module hands the text over in Latin-1; without
# voices it does not start; with its stock delimiters it cuts each text at
# every ". " and after 300 bytes.
MODULE_CONFIGURATION = """GenericExecuteSynth "{record} \\"$LANGUAGE\\" \\"$VOICE\\" \\'$DATA\\'"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
GenericDelimiters "~"
GenericMaxChunkLength 100000
"""


class SpeechServerError(Exception):
    pass


class SpeechServer:
    """speech-dispatcher on a socket of its own in `folder`, which must be
    new or empty; a fresh one per client, since the server remembers what
    a client asked for last."""

    def __init__(self, folder):
        if not shutil.which("speech-dispatcher"):
            raise SpeechServerError("speech-dispatcher is not installed")
        if not os.access(GENERIC_MODULE, os.X_OK):
            raise SpeechServerError("speech-dispatcher's generic module is not installed")
        os.makedirs(os.path.join(folder, "modules"), exist_ok=True)
        self.record = os.path.join(folder, "said.txt")
        open(self.record, "w").close()
        script = os.path.join(folder, "record.sh")
        with open(script, "w") as out:
            out.write(RECORD.format(said=self.record))
        os.chmod(script, 0o755)
        with open(os.path.join(folder, "speechd.conf"), "w") as out:
            out.write(SERVER_CONFIGURATION)
        with open(os.path.join(folder, "modules", "record.conf"), "w") as out:
            out.write(MODULE_CONFIGURATION.format(record=script))
        self.socket = os.path.join(folder, "speechd.sock")
        self.address = "unix_socket:" + self.socket
        logs = os.path.join(folder, "logs")
        os.makedirs(logs, exist_ok=True)
        # -s: no fork; -t 0: no timeout of its own, it lives as long as the
        # test; -P: a pid file of its own, or it takes any other server of the
        # same home for itself and ends.
        with open(os.path.join(folder, "server.log"), "w") as log:
            self.process = subprocess.Popen(
                ["speech-dispatcher", "-s", "-t", "0", "-C", folder, "-S", self.socket, "-L", logs,
                 "-P", os.path.join(folder, "speechd.pid")],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + START_SECONDS
        while not self._listening():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise SpeechServerError(f"speech-dispatcher did not listen on {self.socket}; "
                                        f"see {folder}/server.log and {logs}")
            time.sleep(0.05)

    def _listening(self):
        try:
            with socket.socket(socket.AF_UNIX) as probe:
                probe.connect(self.socket)
            return True
        except OSError:
            return False

    def said(self):
        """Every text so far: (language, voice, text), oldest first."""
        with open(self.record, encoding="utf-8", errors="replace") as record:
            return [tuple(line.rstrip("\n").split("\t", 2)) for line in record if line.count("\t") >= 2]

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        # Its modules run in its session.
        try:
            os.killpg(self.process.pid, 9)
        except ProcessLookupError:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: speech_server.py FOLDER")
    try:
        server = SpeechServer(sys.argv[1])
    except SpeechServerError as error:
        sys.exit(f"FAIL: {error}")
    print(server.address, server.process.pid, server.record, sep="\n")


if __name__ == "__main__":
    main()
