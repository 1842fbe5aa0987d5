#!/usr/bin/env python3
"""scripts/check-host-names on lists made from the catalogue itself: they agree, and each kind of
difference (a missing dataref or command, another size, another writability or override, an
override missing from the catalogue, an item an override's own row names and no list has) is printed
and fails. The items an override frees are named in their own rows, or in the override's row as the
host's lists name them there.

usage: check_host_names_test.py SCRIPT CATALOGUE_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile


def catalogue_rows(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


# The name the host's list gives an item in its override's row, where that is not the item's own.
NAMED_ON_OVERRIDE_ROW = {"sim/flightmodel/engine/ENGN_oil_temp_c": "ENGN_oilT_c"}


def write_lists(folder, datarefs, commands, on_override_rows=False, extra=()):
    """The host's list files as the catalogue has them (type with its count, y/n, units, text), with
    the items an override frees named in their own rows' text or, on_override_rows, in the override's
    row; extra: further rows of the 12 list."""
    def listed(kind, size):
        return kind if not kind.endswith("[]") else f"{kind[:-2]}[{size}]"

    # An item a plug-in writes only under an override says so, and the override is listed too.
    freed = {}
    for name, _, _, writable in datarefs:
        if writable.startswith("sim/"):
            freed.setdefault(writable, []).append(name)
    override_text = {}
    if on_override_rows:
        for override, names in freed.items():
            folder_of = names[0].rsplit("/", 1)[0]
            assert all(name.rsplit("/", 1)[0] == folder_of for name in names), names
            bare = [NAMED_ON_OVERRIDE_ROW.get(name, name.rsplit("/", 1)[1]) for name in names[1:]]
            override_text[override] = " and ".join([f"Overrides test vars {names[0]}"] + bare)
    with open(os.path.join(folder, "DataRefs-12.txt"), "w") as f:
        f.write("2 1200 test\n\n")
        for name, kind, size, writable in datarefs:
            needs = writable.rsplit("/", 1)[-1] if writable.startswith("sim/") else ""
            text = override_text.get(name, "Text")
            if needs and not on_override_rows:
                text = f"Text. Writeable with {needs}"
            f.write(f"{name}\t{listed(kind, size)}\t{'y' if writable == '1' or needs else 'n'}\tunit\t{text}\n")
        for name in sorted(set(freed) - {row[0] for row in datarefs}):
            f.write(f"{name}\tint\ty\tboolean\t{override_text.get(name, 'Text')}\n")
        f.writelines(extra)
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
    overridden = next(i for i, row in enumerate(datarefs) if row[3].startswith("sim/"))
    # Freed by an override whose row names it otherwise.
    misnamed = next(i for i, row in enumerate(datarefs) if row[0] in NAMED_ON_OVERRIDE_ROW)
    rows_mode = {"on_override_rows": True}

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
        ("writable only under an override on the host", changed(scalar, 3, "sim/operation/override/override_ias"),
         commands, 1, [datarefs[scalar][0] + " writable 1, the host's lists give sim/operation/override/override_ias"]),
        ("writable without its override on the host", changed(overridden, 3, "1"), commands, 1,
         [datarefs[overridden][0] + " writable " + datarefs[overridden][3] + ", the host's lists give 1"]),
        ("a command the host lacks", datarefs, commands[1:], 1, [commands[0] + " is no command of the host"]),
        ("the items named on their overrides' rows", datarefs, commands, 0, [], rows_mode),
        ("catalogued without the override whose row names it", datarefs, commands, 1,
         [datarefs[misnamed][0] + " writable 1, the host's lists give " + datarefs[misnamed][3]],
         {"on_override_rows": True, "own_catalogue": changed(misnamed, 3, "1")}),
        ("an override's row naming an item no list has", datarefs, commands, 1,
         ["sim/operation/override/override_test: frees sim/test/gone_c, which the host's lists lack"],
         {"on_override_rows": True,
          "extra": ["sim/operation/override/override_test\tint\ty\tboolean\tOverrides test vars sim/test/gone_c\n"]}),
    ]
    # The script's own catalogue, less the override an item needs.
    override = datarefs[overridden][3]
    without_override = [row for row in datarefs if row[0] != override]
    cases.append(("an override the catalogue lacks", datarefs, commands, 1,
                  [datarefs[overridden][0] + " needs " + override + ", which the catalogue lacks"],
                  {"own_catalogue": without_override}))
    failures = 0
    for what, rows, names, status, expected, *options in cases:
        options = options[0] if options else {}
        own_catalogue = options.pop("own_catalogue", None)
        with tempfile.TemporaryDirectory() as folder:
            write_lists(folder, rows, names, **options)
            run_script = script
            if own_catalogue:
                root = os.path.join(folder, "root")
                os.makedirs(os.path.join(root, "scripts"))
                os.makedirs(os.path.join(root, "sdk", "catalogue"))
                run_script = shutil.copy(script, os.path.join(root, "scripts"))
                shutil.copy(os.path.join(catalogue, "commands.tsv"), os.path.join(root, "sdk", "catalogue"))
                with open(os.path.join(root, "sdk", "catalogue", "datarefs.tsv"), "w") as f:
                    f.writelines("\t".join(row) + "\n" for row in own_catalogue)
            run = subprocess.run([run_script, folder], capture_output=True, text=True)
        missing = [line for line in expected if line not in run.stdout]
        if run.returncode != status or missing or (status == 0 and run.stdout):
            failures += 1
            print(f"FAIL {what}: status {run.returncode}, expected {status}; missing {missing}\n{run.stdout}{run.stderr}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
