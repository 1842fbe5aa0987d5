"""Times Debian's diff-match-patch module on the case of PatchCase.h.

Run with /usr/bin/python3 (the module is python3-diff-match-patch); compare
with bench_installer's BM_PatchMake and BM_PatchApply.
"""
import timeit

from diff_match_patch import diff_match_patch

WORDS = ["throttle", "mixture", "magneto", "cowl", "flap", "trim", "aileron", "rudder", "battery",
         "alternator", "primer", "carburettor", "oil", "fuel", "propeller", "governor"]


def make_case():
    state = 12345
    old, new = [], []
    size = 0
    line = 0
    while size < 1000000:
        def next_value():
            nonlocal state
            state = (state * 1103515245 + 12345) % 2147483648
            return state >> 8
        text = "P line/%d" % line
        changed = text
        change = next_value() % 100 == 0
        for w in range(4):
            word = WORDS[next_value() % 16]
            text += " " + word
            changed += " " + (WORDS[next_value() % 16] if change and w == 2 else word)
        old.append(text + "\n")
        new.append(changed + "\n")
        size += len(text) + 1
        line += 1
    return "".join(old), "".join(new)


def main():
    old, new = make_case()
    dmp = diff_match_patch()
    patches = dmp.patch_make(old, new)
    runs = 10
    make_s = min(timeit.repeat(lambda: dmp.patch_make(old, new), number=1, repeat=runs))
    apply_s = min(timeit.repeat(lambda: dmp.patch_apply(patches, old), number=1, repeat=runs))
    patched, flags = dmp.patch_apply(patches, old)
    assert patched == new and all(flags)
    print("text %d characters, %d patches" % (len(old), len(patches)))
    print("python patch_make  %.1f ms" % (make_s * 1000))
    print("python patch_apply %.1f ms" % (apply_s * 1000))


if __name__ == "__main__":
    main()
