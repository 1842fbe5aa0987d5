"""Answers for the patch tests from Debian's diff-match-patch module."""
import json
import sys

from diff_match_patch import diff_match_patch


def apply(dmp, patch_text, text):
    result, flags = dmp.patch_apply(dmp.patch_fromText(patch_text), text)
    return {"text": result, "flags": flags}


def main():
    with open(sys.argv[1], encoding="utf-8") as source:
        cases = json.load(source)
    dmp = diff_match_patch()
    answers = []
    for case in cases:
        patches = dmp.patch_make(case["old"], case["new"])
        theirs = dmp.patch_toText(patches)
        answers.append({
            "patch": theirs,
            "theirs_applied": apply(dmp, theirs, case["target"]),
            "ours_applied": apply(dmp, case["ours"], case["target"]),
        })
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(answers, out)


main()
