#!/usr/bin/env python3
"""Makes zips the way Python's zipfile and the zip command make them, into the folder given.

Each set of files goes into a folder of its own: its files beneath files/, and beside them every zip made of
them, which holds those files under the same names. The sets:
- basic: a scene, a text that packs well, noise that does not, and an empty file; stored and deflated, with a
  comment, with zip64 fields and records, and written to a pipe, so with a descriptor after each file's data;
- stdin: one file that the zip command reads from a pipe, so it names it "-" and gives it zip64 closing
  records, stored and deflated into a file, and deflated into a pipe or onto a standard output that is a file;
- long: 4096 files whose names run to a few hundred bytes;
- inner-python, inner-zip: a scene and, last, a zip of 4095 files that the same writer made, stored, as the
  zip command stores zips.
"""

import io
import os
import random
import subprocess
import sys
import zipfile


class Pipe(io.RawIOBase):
    """A stream that cannot seek, so zipfile writes a descriptor after each file's data."""

    def __init__(self):
        self.bytes = bytearray()

    def writable(self):
        return True

    def seekable(self):
        return False

    def write(self, data):
        self.bytes += data
        return len(data)


def write_files(root, files):
    for name, content in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(content)


def python_zip(path, files, method, comment=b"", zip64=False, piped=False):
    target = Pipe() if piped else open(path, "wb")
    with zipfile.ZipFile(target, "w", method) as archive:
        for name, content in files.items():
            if name.endswith(".zip"):
                info = zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0))
                archive.writestr(info, content, zipfile.ZIP_STORED)
                continue
            with archive.open(name, "w", force_zip64=zip64) as out:
                out.write(content)
        archive.comment = comment
    if piped:
        with open(path, "wb") as out:
            out.write(target.bytes)
    else:
        target.close()


def zip_command(path, root, names, options=(), comment=None, piped=False):
    command = ["zip", "-q", *options, "-" if piped else os.path.abspath(path), *names]
    if comment is not None:
        command.insert(2, "-z")
    result = subprocess.run(command, cwd=root, input=comment, stdout=subprocess.PIPE, check=True)
    if piped:
        with open(path, "wb") as out:
            out.write(result.stdout)


def zip_from_pipe(path, content, options=(), onto=None):
    """Into the file, or, with `onto` "pipe" or "file", onto its standard output, which is a pipe or that file."""
    command = ["zip", "-q", *options, "-" if onto else os.path.abspath(path), "-"]
    if onto == "file":
        with open(path, "wb") as file:
            subprocess.run(command, input=content, stdout=file, check=True)
        return
    result = subprocess.run(command, input=content, stdout=subprocess.PIPE, check=True)
    if onto == "pipe":
        with open(path, "wb") as file:
            file.write(result.stdout)


def make_set(folder, files, last=None):
    root = os.path.join(folder, "files")
    write_files(root, files)
    names = sorted(name for name in files if name != last) + ([last] if last else [])
    ordered = {name: files[name] for name in names}
    return root, names, ordered


def main(out):
    rng = random.Random(26)

    basic = os.path.join(out, "basic")
    root, names, files = make_set(basic, {
        "scene.json": b'{"components": ["Scene"], "name": "honest"}\n',
        "layers/wall.txt": b"wall, " * 210,
        "noise.bin": bytes(rng.getrandbits(8) for _ in range(5000)),
        "empty.txt": b"",
    })
    for method, kind in ((zipfile.ZIP_STORED, "stored"), (zipfile.ZIP_DEFLATED, "deflated")):
        python_zip(f"{basic}/python-{kind}.zip", files, method, comment=b"made by zipfile")
        python_zip(f"{basic}/python-{kind}-piped.zip", files, method, piped=True)
        python_zip(f"{basic}/python-{kind}-zip64.zip", files, method, zip64=True)
        python_zip(f"{basic}/python-{kind}-zip64-piped.zip", files, method, zip64=True, piped=True)
        level = ["-0"] if method == zipfile.ZIP_STORED else ["-9"]
        zip_command(f"{basic}/zip-{kind}.zip", root, names, level, comment=b"made by zip")
        zip_command(f"{basic}/zip-{kind}-piped.zip", root, names, level, piped=True)
        zip_command(f"{basic}/zip-{kind}-zip64.zip", root, names, [*level, "-fz"])

    stdin = os.path.join(out, "stdin")
    make_set(stdin, {"-": b'{"components": ["Scene"], "walls": [' + b'"wall", ' * 300 + b'"wall"]}\n'})
    with open(os.path.join(stdin, "files", "-"), "rb") as source:
        content = source.read()
    # It stores nothing into a pipe.
    for level, name, onto in (("-0", "stored", None), ("-9", "deflated", None), ("-9", "deflated-piped", "pipe"),
                              ("-1", "fast-piped", "pipe"), ("-9", "deflated-redirected", "file")):
        zip_from_pipe(f"{stdin}/zip-{name}.zip", content, [level], onto)

    long = os.path.join(out, "long")
    folder = "f" * 200
    root, names, files = make_set(long, {
        f"{folder}/{i:04}-{'n' * 100}.txt": f"file {i}\n".encode() for i in range(4096)})
    python_zip(f"{long}/python-deflated.zip", files, zipfile.ZIP_DEFLATED)
    zip_command(f"{long}/zip-deflated.zip", root, names, ["-D"])

    crowd = {f"{i:04}": b"" for i in range(4095)}
    made = {}
    for writer in ("python", "zip"):
        crowd_root = os.path.join(out, "crowds", writer)
        write_files(crowd_root, crowd)
        crowd_zip = os.path.join(out, "crowds", f"{writer}.zip")
        if writer == "python":
            python_zip(crowd_zip, crowd, zipfile.ZIP_DEFLATED)
        else:
            zip_command(crowd_zip, crowd_root, sorted(crowd), ["-D"])
        with open(crowd_zip, "rb") as source:
            made[writer] = source.read()
    # The zip command stores zips; zipfile is told to, as it would be for any file that packs no smaller.
    for writer, crowd_zip in made.items():
        inner = os.path.join(out, f"inner-{writer}")
        root, names, files = make_set(inner, {
            "scene.json": b'{"components": ["Scene"]}\n', "crowd.zip": crowd_zip}, last="crowd.zip")
        if writer == "python":
            python_zip(f"{inner}/python-deflated.zip", files, zipfile.ZIP_DEFLATED)
        else:
            zip_command(f"{inner}/zip-deflated.zip", root, names, ["-D"])


if __name__ == "__main__":
    main(sys.argv[1])
