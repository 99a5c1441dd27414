#!/usr/bin/env python3
"""Writes a zip of a directory whose bytes depend only on the names and
contents of the files in it:

    zipdir.py ARCHIVE.zip DIRECTORY

Every file under DIRECTORY goes in, named by its path relative to DIRECTORY
with '/' between parts, in byte order of those names, deflated, dated
1980-01-01 00:00:00, with mode 0755 for .exe and .dll files and 0644 for the
others, and no extra fields. Directories get no entries of their own."""
import os
import sys
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def names(directory):
    found = []
    for parent, _, files in os.walk(directory):
        for name in files:
            path = os.path.join(parent, name)
            found.append(os.path.relpath(path, directory).replace(os.sep, "/"))
    return sorted(found, key=lambda n: n.encode("utf-8"))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: zipdir.py ARCHIVE.zip DIRECTORY")
    archive, directory = sys.argv[1], sys.argv[2]
    with zipfile.ZipFile(archive, "w") as out:
        for name in names(directory):
            entry = zipfile.ZipInfo(name, FIXED_DATE)
            entry.create_system = 3  # mode bits as on Unix
            mode = 0o755 if name.lower().endswith((".exe", ".dll")) else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(directory, name), "rb") as data:
                out.writestr(entry, data.read(), compresslevel=9)


if __name__ == "__main__":
    main()
