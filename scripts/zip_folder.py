#!/usr/bin/python3
"""Writes a zip of a folder's files, at the zip's top, that is the same
bytes whoever makes it, wherever: the files in the order of their names,
each with one fixed time (1980-01-01, the earliest a zip holds) and
permissions (rw-r--r--), compressed alike, and with nothing of the machine
or the user in it (no owner, no extra fields). scripts/release packs the
web app with it.

  zip_folder.py <folder> <zip>
"""
import os
import sys
import zipfile


def main():
    folder, target = sys.argv[1:3]
    names = sorted(os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/")
                   for parent, _, files in os.walk(folder) for name in files)
    if not names:
        sys.exit(f"{folder} holds no files")
    with zipfile.ZipFile(target, "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            entry.create_system = 3                 # Unix, so that unzip applies the permissions
            entry.external_attr = 0o100644 << 16    # a regular file, rw-r--r--
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
