"""Answers for the patch tests from Debian's diff-match-patch module.

Two of the module's loops differ from the library's other ports, ours among
them: patch_splitMax walks a range fixed before it inserts the pieces of a
split patch, so a second long patch of a list is never split; and diff_xIndex,
given a location past the end, reads the last diff left in its loop variable
instead of none. The subclass below follows the other ports there and is
otherwise the module's own code.
"""
import json
import sys

from diff_match_patch import diff_match_patch, patch_obj


class OtherPorts(diff_match_patch):
    def diff_xIndex(self, diffs, loc):
        chars1 = 0
        chars2 = 0
        last_chars1 = 0
        last_chars2 = 0
        overshot = None
        for (op, text) in diffs:
            if op != self.DIFF_INSERT:
                chars1 += len(text)
            if op != self.DIFF_DELETE:
                chars2 += len(text)
            if chars1 > loc:
                overshot = op
                break
            last_chars1 = chars1
            last_chars2 = chars2
        if overshot == self.DIFF_DELETE:
            return last_chars2
        return last_chars2 + (loc - last_chars1)

    def patch_splitMax(self, patches):
        patch_size = self.Match_MaxBits
        if patch_size == 0:
            return
        x = 0
        while x < len(patches):
            if patches[x].length1 <= patch_size:
                x += 1
                continue
            bigpatch = patches.pop(x)
            start1 = bigpatch.start1
            start2 = bigpatch.start2
            precontext = ""
            while len(bigpatch.diffs) != 0:
                patch = patch_obj()
                empty = True
                patch.start1 = start1 - len(precontext)
                patch.start2 = start2 - len(precontext)
                if precontext:
                    patch.length1 = patch.length2 = len(precontext)
                    patch.diffs.append((self.DIFF_EQUAL, precontext))
                while len(bigpatch.diffs) != 0 and patch.length1 < patch_size - self.Patch_Margin:
                    (diff_type, diff_text) = bigpatch.diffs[0]
                    if diff_type == self.DIFF_INSERT:
                        patch.length2 += len(diff_text)
                        start2 += len(diff_text)
                        patch.diffs.append(bigpatch.diffs.pop(0))
                        empty = False
                    elif (diff_type == self.DIFF_DELETE and len(patch.diffs) == 1
                          and patch.diffs[0][0] == self.DIFF_EQUAL and len(diff_text) > 2 * patch_size):
                        patch.length1 += len(diff_text)
                        start1 += len(diff_text)
                        empty = False
                        patch.diffs.append((diff_type, diff_text))
                        del bigpatch.diffs[0]
                    else:
                        diff_text = diff_text[:patch_size - patch.length1 - self.Patch_Margin]
                        patch.length1 += len(diff_text)
                        start1 += len(diff_text)
                        if diff_type == self.DIFF_EQUAL:
                            patch.length2 += len(diff_text)
                            start2 += len(diff_text)
                        else:
                            empty = False
                        patch.diffs.append((diff_type, diff_text))
                        if diff_text == bigpatch.diffs[0][1]:
                            del bigpatch.diffs[0]
                        else:
                            bigpatch.diffs[0] = (bigpatch.diffs[0][0], bigpatch.diffs[0][1][len(diff_text):])
                precontext = self.diff_text2(patch.diffs)[-self.Patch_Margin:]
                postcontext = self.diff_text1(bigpatch.diffs)[:self.Patch_Margin]
                if postcontext:
                    patch.length1 += len(postcontext)
                    patch.length2 += len(postcontext)
                    if len(patch.diffs) != 0 and patch.diffs[-1][0] == self.DIFF_EQUAL:
                        patch.diffs[-1] = (self.DIFF_EQUAL, patch.diffs[-1][1] + postcontext)
                    else:
                        patch.diffs.append((self.DIFF_EQUAL, postcontext))
                if not empty:
                    patches.insert(x, patch)
                    x += 1


def apply(dmp, patch_text, text):
    result, flags = dmp.patch_apply(dmp.patch_fromText(patch_text), text)
    return {"text": result, "flags": flags}


def main():
    with open(sys.argv[1], encoding="utf-8") as source:
        cases = json.load(source)
    dmp = OtherPorts()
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
