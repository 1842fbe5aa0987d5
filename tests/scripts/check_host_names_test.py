#!/usr/bin/env python3
"""scripts/check-host-names on lists made from the catalogue itself: they agree, and each kind of
difference (a missing dataref or command, another size, another writability) is printed and fails.

usage: check_host_names_test.py SCRIPT CATALOGUE_FOLDER
"""
import os
import subprocess
import sys
import tempfile


def catalogue_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


def write_lists(folder, datarefs, commands):
    """The host's list files as the catalogue has them (type with its count, y/n, units, text)."""
    def listed(kind, size):
        return kind if not kind.endswith("[]") else f"{kind[:-2]}[{size}]"

    with open(os.path.join(folder, "DataRefs-12.txt"), "w") as f:
        f.write("2 1200 test\n\n")
        for name, kind, size, writable in datarefs:
            f.write(f"{name}\t{listed(kind, size)}\t{'y' if writable == '1' else 'n'}\tunit\tText\n")
    with open(os.path.join(folder, "DataRefs-10.41.txt"), "w") as f:
        f.write("2 1041 test\n\n")
        for name, kind, size, writable in datarefs:
            if writable == "<12":
                f.write(f"{name}\t{listed(kind, size)}\ty\tunit\tText\n")
    open(os.path.join(folder, "DataRefs-11-names.txt"), "w").close()
    with open(os.path.join(folder, "Commands-12.txt"), "w") as f:
        for name in commands:
            f.write(f"{name}    Text.\n")
    open(os.path.join(folder, "Commands-11.txt"), "w").close()


def main():
    script, catalogue = sys.argv[1], sys.argv[2]
    datarefs = catalogue_rows(os.path.join(catalogue, "datarefs.tsv"))
    commands = [row[0] for row in catalogue_rows(os.path.join(catalogue, "commands.tsv"))]
    scalar = next(i for i, row in enumerate(datarefs) if row[1] == "float" and row[3] == "1")
    array = next(i for i, row in enumerate(datarefs) if row[1] == "int[]")

    def changed(index, field, value):
        rows = [list(row) for row in datarefs]
        rows[index][field] = value
        return rows

    cases = [
        ("the lists as the catalogue", datarefs, commands, 0, []),
        ("a dataref the host lacks", datarefs[:scalar] + datarefs[scalar + 1:], commands, 1,
         [datarefs[scalar][0] + " is no dataref of the host"]),
        ("another element count", changed(array, 2, "3"), commands, 1,
         [datarefs[array][0] + " is int[] of " + datarefs[array][2] + ", the host's list gives int[3]"]),
        ("read-only on the host", changed(scalar, 3, "0"), commands, 1,
         [datarefs[scalar][0] + " writable 1, the host's lists give 0"]),
        ("a command the host lacks", datarefs, commands[1:], 1, [commands[0] + " is no command of the host"]),
    ]
    failures = 0
    for what, rows, names, status, expected in cases:
        with tempfile.TemporaryDirectory() as folder:
            write_lists(folder, rows, names)
            run = subprocess.run([script, folder], capture_output=True, text=True)
        missing = [line for line in expected if line not in run.stdout]
        if run.returncode != status or missing or (status == 0 and run.stdout):
            failures += 1
            print(f"FAIL {what}: status {run.returncode}, expected {status}; missing {missing}\n{run.stdout}{run.stderr}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
