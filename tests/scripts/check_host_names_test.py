#!/usr/bin/env python3
"""scripts/check-host-names on lists made from the catalogue itself: they agree, and each kind of
difference (a missing dataref or command, another size, another writability or override, an
override missing from the catalogue, an item an override's own row names and no list has, an item
a host before 11 lacks or has otherwise than the catalogue says) is printed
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
    # A host before 11 frees only the items the fifth field leaves as the newer hosts have them.
    freed, freed10 = {}, {}
    for name, _, _, writable, *older in datarefs:
        if writable.startswith("sim/"):
            freed.setdefault(writable, []).append(name)
            if not older:
                freed10.setdefault(writable, []).append(name)

    def override_rows(freed_by):
        text = {}
        for override, names in freed_by.items() if on_override_rows else ():
            folder_of = names[0].rsplit("/", 1)[0]
            assert all(name.rsplit("/", 1)[0] == folder_of for name in names), names
            bare = [NAMED_ON_OVERRIDE_ROW.get(name, name.rsplit("/", 1)[1]) for name in names[1:]]
            text[override] = " and ".join([f"Overrides test vars {names[0]}"] + bare)
        return text

    override_text, override_text10 = override_rows(freed), override_rows(freed10)

    def row(name, kind, size, writable, text):
        return f"{name}\t{listed(kind, size)}\t{'y' if writable else 'n'}\tunit\t{text}\n"

    # The 12 list's rows; the 10.41 list has the same but where a row's fifth field says a host
    # before 11 lacks the item (-) or has it read-only (0) or writable without an override (1).
    rows12, rows10 = [], []
    for name, kind, size, writable, *older in datarefs:
        needs = writable.rsplit("/", 1)[-1] if writable.startswith("sim/") else ""
        text = override_text.get(name, "Text")
        if needs and not on_override_rows:
            text = f"Text. Writeable with {needs}"
        rows12.append(row(name, kind, size, writable == "1" or needs, text))
        if writable == "<12" or older and older[0] != "-":
            rows10.append(row(name, kind, size, writable == "<12" or older[0] == "1", "Text"))
        elif not older:
            text10 = override_text10.get(name, "Text" if name in override_text else text)
            rows10.append(row(name, kind, size, writable == "1" or needs, text10))
    for name in sorted(set(freed) - {line[0] for line in datarefs}):
        rows12.append(row(name, "int", 1, True, override_text.get(name, "Text")))
        rows10.append(row(name, "int", 1, True, override_text10.get(name, "Text")))
    with open(os.path.join(folder, "DataRefs-12.txt"), "w") as f:
        f.write("2 1200 test\n\n")
        f.writelines(rows12)
        f.writelines(extra)
    with open(os.path.join(folder, "DataRefs-10.41.txt"), "w") as f:
        f.write("2 1041 test\n\n")
        f.writelines(rows10)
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
    # A host before 11 otherwise than the catalogue has it: the lists are written from rows whose
    # fifth field differs from the catalogue's.
    def older(index, value):
        rows = [list(row) for row in datarefs]
        rows[index] = rows[index][:4] + [value]
        return rows

    def before_11(index, value):
        catalogued = datarefs[index][4] if len(datarefs[index]) > 4 else "as the newer lists"
        return f"{datarefs[index][0]} before 11 {catalogued}, the 10.41 list gives {value}"

    overridden10 = next(i for i, row in enumerate(datarefs) if row[3].startswith("sim/") and len(row) == 4)
    lacking = next(i for i, row in enumerate(datarefs) if len(row) > 4 and row[4] == "-")
    read_only = next(i for i, row in enumerate(datarefs) if len(row) > 4 and row[4] == "0")
    cases += [
        ("an item a host before 11 lacks", older(scalar, "-"), commands, 1, [before_11(scalar, "-")]),
        ("read-only on a host before 11", older(scalar, "0"), commands, 1, [before_11(scalar, "0")]),
        ("writable without its override on a host before 11", older(overridden10, "1"), commands, 1,
         [before_11(overridden10, "1")]),
        ("an item a host before 11 has, catalogued as lacking there", older(lacking, "1"), commands, 1,
         [before_11(lacking, "1")]),
        ("an item writable on a host before 11, catalogued as read-only there", older(read_only, "1"), commands, 1,
         [before_11(read_only, "as the newer lists")]),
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
