#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ZYR {

class GapText;

// Diff, fuzzy match and patch over wide-character texts, in the patch text
// format of the diff-match-patch library ("@@ -a,b +c,d @@" hunks with
// percent-encoded UTF-8 lines), with the library's default parameters.
class DiffMatchPatch
{
public:
    enum Operation {
        DELETE,
        INSERT,
        EQUAL
    };

    struct Diff {
        Operation operation;
        std::wstring text;
        bool operator==(const Diff& other) const { return operation == other.operation && text == other.text; }
    };
    using Diffs = std::vector<Diff>;

    struct Patch {
        Diffs diffs;
        long start1 = 0;
        long start2 = 0;
        long length1 = 0;
        long length2 = 0;
        std::wstring to_string() const;
    };
    using Patches = std::vector<Patch>;
    using Clock = std::chrono::steady_clock;

    float Diff_Timeout = 1.0f;
    int Diff_EditCost = 4;
    float Match_Threshold = 0.5f;
    int Match_Distance = 1000;
    float Patch_DeleteThreshold = 0.5f;
    int Patch_Margin = 4;
    int Match_MaxBits = 32;

    // Diffs.
    Diffs diff_main(const std::wstring& text1, const std::wstring& text2, bool checklines = true) const;
    Diffs diff_main(const std::wstring& text1, const std::wstring& text2, bool checklines,
                    Clock::time_point deadline) const;
    void diff_cleanupSemantic(Diffs& diffs) const;
    void diff_cleanupSemanticLossless(Diffs& diffs) const;
    void diff_cleanupEfficiency(Diffs& diffs) const;
    void diff_cleanupMerge(Diffs& diffs) const;
    long diff_xIndex(const Diffs& diffs, long loc) const;
    std::wstring diff_text1(const Diffs& diffs) const;
    std::wstring diff_text2(const Diffs& diffs) const;
    long diff_levenshtein(const Diffs& diffs) const;
    long diff_commonPrefix(const std::wstring& text1, const std::wstring& text2) const;
    long diff_commonSuffix(const std::wstring& text1, const std::wstring& text2) const;
    long diff_commonOverlap(const std::wstring& text1, const std::wstring& text2) const;

    // Fuzzy match: the best place of pattern near loc, or -1.
    long match_main(std::wstring_view text, const std::wstring& pattern, long loc) const;

    // Patches.
    Patches patch_make(const std::wstring& text1, const Diffs& diffs) const;
    Patches patch_make(const std::wstring& text1, const std::wstring& text2) const;
    Patches patch_deepCopy(const Patches& patches) const;
    // The patched text; results gets one flag per patch (after splitting).
    std::wstring patch_apply(const Patches& patches, const std::wstring& text, std::vector<bool>& results) const;
    std::wstring patch_addPadding(Patches& patches) const;
    void patch_splitMax(Patches& patches) const;
    std::wstring patch_toText(const Patches& patches) const;
    // Throws std::invalid_argument on a malformed patch text.
    Patches patch_fromText(const std::wstring& text) const;

private:
    Diffs diff_compute(const std::wstring& text1, const std::wstring& text2, bool checklines,
                       Clock::time_point deadline) const;
    Diffs diff_lineMode(std::wstring text1, std::wstring text2, Clock::time_point deadline) const;
    Diffs diff_bisect(const std::wstring& text1, const std::wstring& text2, Clock::time_point deadline) const;
    Diffs diff_bisectSplit(const std::wstring& text1, const std::wstring& text2, long x, long y,
                           Clock::time_point deadline) const;
    bool diff_halfMatch(const std::wstring& text1, const std::wstring& text2, std::vector<std::wstring>& result) const;
    bool diff_halfMatchI(const std::wstring& longtext, const std::wstring& shorttext, long i,
                         std::vector<std::wstring>& result) const;
    long match_bitap(std::wstring_view text, const std::wstring& pattern, long loc) const;
    // match_main over an edited text, looking at the whole of it only when the
    // pattern is not where it is expected.
    long match_in(GapText& text, const std::wstring& pattern, long loc) const;
    void patch_addContext(Patch& patch, const GapText& text) const;
};

} // namespace ZYR
