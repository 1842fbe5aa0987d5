/*
 * Computes the difference between two texts, writes it as patches with positions and context, and
 * applies such patches to a text that may have changed since. patch_make calls diff_main, cleans
 * up the list and cuts it into patches; patch_apply finds each patch's old text near its expected
 * place and edits there. The diff works by recursion: diff_main strips shared ends, diff_compute
 * picks a strategy, and the strategies call diff_main on smaller pieces under one deadline. The
 * cleanup passes regroup the list of equal, deleted and inserted pieces but keep both texts it
 * stands for.
 */
#include "installer/DiffMatchPatch.h"

#include "installer/GapText.h"
#include "installer/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace ZYR {

namespace {

using Diff = DiffMatchPatch::Diff;
using Diffs = DiffMatchPatch::Diffs;

long len(std::wstring_view text)
{
    return static_cast<long>(text.size());
}

// Python-style slices with non-negative, clamped bounds.
std::wstring slice(std::wstring_view text, long from, long to)
{
    // A negative start becomes 0 and does not count from the end as in Python. An end before the
    // start gives an empty string: slice("abcd", -2, 2) is "ab" and slice("abcd", 3, 1) is empty.
    from = std::max(0L, std::min(from, len(text)));
    to = std::max(from, std::min(to, len(text)));
    return std::wstring(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

std::wstring from(const std::wstring& text, long start)
{
    return slice(text, start, len(text));
}

std::wstring head(const std::wstring& text, long count)
{
    return slice(text, 0, count);
}

// The last count characters (all when shorter).
std::wstring last(const std::wstring& text, long count)
{
    // For a text shorter than count the start is negative, and the clamp in slice turns it into
    // the whole text.
    return slice(text, len(text) - count, len(text));
}

long find_view(std::wstring_view text, const std::wstring& pattern, long start = 0)
{
    // A start past the end is a normal "not found" here; a start equal to the length is still
    // searched, which matters for an empty pattern.
    if (start > len(text)) {
        return -1;
    }
    const std::size_t at = text.find(pattern, static_cast<std::size_t>(start));
    return at == std::wstring_view::npos ? -1 : static_cast<long>(at);
}

long find(const std::wstring& text, const std::wstring& pattern, long start = 0)
{
    return find_view(text, pattern, start);
}

// The last occurrence that starts at or after start.
long rfind_from(std::wstring_view text, const std::wstring& pattern, long start)
{
    const std::size_t at = text.rfind(pattern);
    // If the last occurrence of all lies before start, no other one can lie after it, so one
    // search is enough.
    if (at == std::wstring_view::npos || static_cast<long>(at) < start) {
        return -1;
    }
    return static_cast<long>(at);
}

bool ends_with(const std::wstring& text, const std::wstring& end)
{
    // An empty end matches every text. diff_cleanupMerge relies on this to drop an empty equality
    // that stands before an edit.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool starts_with(const std::wstring& text, const std::wstring& start)
{
    // A text shorter than start compares as different, so no length test is needed.
    return text.compare(0, start.size(), start) == 0;
}

// Inserting may move the whole list, so a reference to an element taken before this call must not
// be used after it.
void insert_at(Diffs& diffs, long index, const Diff& diff)
{
    diffs.insert(diffs.begin() + index, diff);
}

void erase_at(Diffs& diffs, long index)
{
    diffs.erase(diffs.begin() + index);
}

long size(const Diffs& diffs)
{
    return static_cast<long>(diffs.size());
}

// Lines as characters, for the line-level first pass.
std::wstring lines_to_chars(const std::wstring& text, std::vector<std::wstring>& lines,
                            std::map<std::wstring, long>& hashes, long max_lines)
{
    std::wstring chars;
    long line_start = 0;
    long line_end = -1;
    // An empty text skips the loop and gives an empty result. A last line without a line break
    // ends at the last character.
    while (line_end < len(text) - 1) {
        line_end = find(text, L"\n", line_start);
        if (line_end == -1) {
            line_end = len(text) - 1;
        }
        std::wstring line = slice(text, line_start, line_end + 1);
        auto known = hashes.find(line);
        if (known != hashes.end()) {
            chars += static_cast<wchar_t>(known->second);
        } else {
            // When the table has reached max_lines, the rest of the text becomes one single entry,
            // and setting line_end to the length ends the loop. Nothing of the text is lost; only
            // the line detail is.
            if (static_cast<long>(lines.size()) == max_lines) {
                line = from(text, line_start);
                line_end = len(text);
            }
            lines.push_back(line);
            hashes[line] = static_cast<long>(lines.size()) - 1;
            chars += static_cast<wchar_t>(lines.size() - 1);
        }
        line_start = line_end + 1;
    }
    return chars;
}

// Python's notion of white space and of letters and digits, which the
// patch files are made with; outside ASCII an approximation.
bool is_space(wchar_t c)
{
    return (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x20) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
        (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// From 0xc0 upwards everything counts as a letter or digit, except white space and the ranges
// excluded below.
bool is_alnum(wchar_t c)
{
    if (c < 0x80) {
        return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    }
    if (c < 0xc0) {
        return c == 0xaa || c == 0xb2 || c == 0xb3 || c == 0xb5 || c == 0xb9 || c == 0xba || (c >= 0xbc && c <= 0xbe);
    }
    if (c == 0xd7 || c == 0xf7 || is_space(c)) {
        return false;
    }
    return !((c >= 0x2000 && c <= 0x2bff) || (c >= 0x3000 && c <= 0x303f) || (c >= 0xfe30 && c <= 0xfe4f) ||
             (c >= 0xff00 && c <= 0xff0f) || (c >= 0xff1a && c <= 0xff20) || c == 0xfffd);
}

bool blank_line_end(const std::wstring& text)
{
    return ends_with(text, L"\n\n") || ends_with(text, L"\n\r\n");
}

bool blank_line_start(const std::wstring& text)
{
    return starts_with(text, L"\n\n") || starts_with(text, L"\n\r\n") || starts_with(text, L"\r\n\n") ||
        starts_with(text, L"\r\n\r\n");
}

// How well a boundary between one and two falls on a word, line or blank line.
int semantic_score(const std::wstring& one, const std::wstring& two)
{
    // The edge of the text is the best place for a boundary, so it scores highest. The tests below
    // run from the best case to the worst, and the first that holds decides.
    if (one.empty() || two.empty()) {
        return 6;
    }
    const wchar_t char1 = one.back();
    const wchar_t char2 = two.front();
    const bool non_alnum1 = !is_alnum(char1);
    const bool non_alnum2 = !is_alnum(char2);
    const bool whitespace1 = non_alnum1 && is_space(char1);
    const bool whitespace2 = non_alnum2 && is_space(char2);
    const bool line_break1 = whitespace1 && (char1 == L'\r' || char1 == L'\n');
    const bool line_break2 = whitespace2 && (char2 == L'\r' || char2 == L'\n');
    const bool blank_line1 = line_break1 && blank_line_end(one);
    const bool blank_line2 = line_break2 && blank_line_start(two);
    if (blank_line1 || blank_line2) {
        return 5;
    }
    if (line_break1 || line_break2) {
        return 4;
    }
    // The end of a sentence or clause: "end." before " Next" scores 3, while "end" before " Next"
    // has no punctuation and scores 2.
    if (non_alnum1 && !whitespace1 && whitespace2) {
        return 3;
    }
    if (whitespace1 || whitespace2) {
        return 2;
    }
    if (non_alnum1 || non_alnum2) {
        return 1;
    }
    return 0;
}

// Percent-encoding of the UTF-8 bytes, keeping the characters the format leaves readable.
std::wstring percent_encode(const std::wstring& text)
{
    // The percent sign and the line break are not in this list, so they are escaped. That keeps a
    // diff on one line of the patch text and lets percent_decode tell an escape from a plain
    // character.
    static const std::string mSafe = "!~*'();/?:@&=+$,# -_.";
    const std::string bytes = Utf8::encode(text);
    std::wstring out;
    const char* hex = "0123456789ABCDEF";
    for (char ch : bytes) {
        // The byte must be unsigned: with a signed char, bytes from 0x80 up would be negative and
        // the shift below would give a wrong index into hex.
        const unsigned char b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            mSafe.find(static_cast<char>(b)) != std::string::npos) {
            out += static_cast<wchar_t>(b);
        } else {
            out += L'%';
            out += static_cast<wchar_t>(hex[b >> 4]);
            out += static_cast<wchar_t>(hex[b & 0x0F]);
        }
    }
    return out;
}

int hex_value(wchar_t c)
{
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    return -1;
}

void append_decoded_utf8(std::wstring& out, const std::string& bytes)
{
    std::wstring decoded;
    Utf8::decode(bytes, decoded, false);
    out += decoded;
}

// "%XX" runs are UTF-8 bytes; other characters stand for themselves.
std::wstring percent_decode(const std::wstring& text)
{
    // Bytes are gathered over a whole run of escapes and decoded together, because one character
    // can take several of them: "%C3%A9" is a single letter. The first plain character, or the end
    // of the text, closes the run.
    std::wstring out;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hex digits after it is not an escape and is kept as it
        // stands.
        if (text[i] == L'%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
            continue;
        }
        append_decoded_utf8(out, bytes);
        bytes.clear();
        out += text[i];
    }
    append_decoded_utf8(out, bytes);
    return out;
}

// Reads decimal digits from at and leaves at behind them. It fails when there is no digit or when
// the number exceeds 1000000000; in the second case at stays on the digit that went too far.
bool parse_number(const std::wstring& text, std::size_t& at, long& value)
{
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9') {
        value = value * 10 + (text[at] - L'0');
        if (value > 1000000000L) {
            return false;
        }
        ++at;
    }
    return at > start;
}

// One side of a hunk header: "N" or "N,M"; an empty M means length 1.
bool parse_coordinates(const std::wstring& text, std::size_t& at, long& start, long& length)
{
    // The inverse of the coordinates written by Patch::to_string: "21,8" gives start 20 and length
    // 8, "21" gives start 20 and length 1, and "20,0" gives start 20 and length 0. The written
    // start counts from 1 except when the length is 0.
    if (!parse_number(text, at, start)) {
        return false;
    }
    std::wstring count;
    if (at < text.size() && text[at] == L',') {
        ++at;
    }
    long value = 0;
    const std::size_t before = at;
    const bool has_count = parse_number(text, at, value);
    if (!has_count) {
        // Going back to the first digit matters for a count that is too large: the text that
        // parse_header expects next is then not found, and the header is refused.
        at = before;
        start -= 1;
        length = 1;
    } else if (value == 0 && at - before == 1) {
        length = 0;
    } else {
        start -= 1;
        length = value;
    }
    return true;
}

// Reads "@@ -21,8 +21,9 @@" from left to right. The short-circuit chain stops at the first part
// that does not fit, and the last test refuses text after the closing signs. On failure the patch
// may be partly filled, so the caller must not use it.
bool parse_header(const std::wstring& line, DiffMatchPatch::Patch& patch)
{
    std::size_t at = 0;
    auto expect = [&](const wchar_t* text) {
        const std::wstring part(text);
        if (line.compare(at, part.size(), part) != 0) {
            return false;
        }
        at += part.size();
        return true;
    };
    return expect(L"@@ -") && parse_coordinates(line, at, patch.start1, patch.length1) && expect(L" +") &&
        parse_coordinates(line, at, patch.start2, patch.length2) && expect(L" @@") && at == line.size();
}

} // namespace

DiffMatchPatch::Diffs DiffMatchPatch::diff_main(const std::wstring& text1, const std::wstring& text2,
                                                bool checklines) const
{
    // A Diff_Timeout of zero or less means no limit. Otherwise it is a number of seconds, turned
    // here into one point in time that the whole recursion shares.
    Clock::time_point deadline = Clock::time_point::max();
    if (Diff_Timeout > 0) {
        deadline = Clock::now() + std::chrono::microseconds(static_cast<long long>(Diff_Timeout * 1e6));
    }
    return diff_main(text1, text2, checklines, deadline);
}

// Cuts off what both texts share at the start and the end, so that the costly search sees only the
// middle. For "the cat sat" and "the car sat" the ends are "the ca" and " sat", and just "t"
// against "r" is left to compare.
DiffMatchPatch::Diffs DiffMatchPatch::diff_main(const std::wstring& text1_in, const std::wstring& text2_in,
                                                bool checklines, Clock::time_point deadline) const
{
    if (text1_in == text2_in) {
        return text1_in.empty() ? Diffs{} : Diffs{{EQUAL, text1_in}};
    }
    long common = diff_commonPrefix(text1_in, text2_in);
    const std::wstring prefix = head(text1_in, common);
    std::wstring text1 = from(text1_in, common);
    std::wstring text2 = from(text2_in, common);
    // The suffix is measured on what the prefix has left. For "aa" and "aaa" the prefix takes both
    // characters, and measuring the suffix on the full texts would count them twice.
    common = diff_commonSuffix(text1, text2);
    std::wstring suffix;
    if (common != 0) {
        suffix = last(text1, common);
        text1 = head(text1, len(text1) - common);
        text2 = head(text2, len(text2) - common);
    }
    Diffs diffs = diff_compute(text1, text2, checklines, deadline);
    if (!prefix.empty()) {
        diffs.insert(diffs.begin(), Diff{EQUAL, prefix});
    }
    if (!suffix.empty()) {
        diffs.push_back(Diff{EQUAL, suffix});
    }
    // The pieces put together from recursion can hold neighbours of the same kind, and the merge
    // joins them. Callers can so expect a normalised list.
    diff_cleanupMerge(diffs);
    return diffs;
}

// Expects two different texts without a common start or end, as diff_main prepares them, and tries
// the cheap answers first: one text empty, one contained in the other, a single character. After
// them come the half match, the line mode and finally the full search.
DiffMatchPatch::Diffs DiffMatchPatch::diff_compute(const std::wstring& text1, const std::wstring& text2,
                                                   bool checklines, Clock::time_point deadline) const
{
    if (text1.empty()) {
        return {{INSERT, text2}};
    }
    if (text2.empty()) {
        return {{DELETE, text1}};
    }
    const bool first_longer = text1.size() > text2.size();
    const std::wstring& longtext = first_longer ? text1 : text2;
    const std::wstring& shorttext = first_longer ? text2 : text1;
    // With "abcdef" and "cd" the index is 2 and the answer is delete "ab", keep "cd", delete "ef".
    // As the shared ends are already gone, the pieces on both sides are not empty.
    const long i = find(longtext, shorttext);
    if (i != -1) {
        const Operation op = first_longer ? DELETE : INSERT;
        return {{op, head(longtext, i)}, {EQUAL, shorttext}, {op, from(longtext, i + len(shorttext))}};
    }
    // A single character that the longer text does not contain leaves nothing to keep.
    if (shorttext.size() == 1) {
        return {{DELETE, text1}, {INSERT, text2}};
    }
    // On success hm holds text1 before and after the shared middle, then text2 before and after
    // it, then the middle itself. The two sides become independent, smaller problems.
    std::vector<std::wstring> hm;
    if (diff_halfMatch(text1, text2, hm)) {
        Diffs diffs = diff_main(hm[0], hm[2], checklines, deadline);
        const Diffs diffs_b = diff_main(hm[1], hm[3], checklines, deadline);
        diffs.push_back(Diff{EQUAL, hm[4]});
        diffs.insert(diffs.end(), diffs_b.begin(), diffs_b.end());
        return diffs;
    }
    // Comparing lines pays off for longer texts only; both must have more than 100 characters.
    if (checklines && text1.size() > 100 && text2.size() > 100) {
        return diff_lineMode(text1, text2, deadline);
    }
    return diff_bisect(text1, text2, deadline);
}

// Diffs the texts line by line first and then looks again, character by character, at each block
// where lines were replaced. This is faster than a full search, but the result may be longer than
// the shortest one.
DiffMatchPatch::Diffs DiffMatchPatch::diff_lineMode(std::wstring text1, std::wstring text2,
                                                    Clock::time_point deadline) const
{
    // Index 0 is taken by an empty entry, so the first real line gets the character 1 and no line
    // is written as a null character.
    std::vector<std::wstring> lines{L""};
    std::map<std::wstring, long> hashes;
    // The table is shared, so the first text gets a lower limit than the second. Otherwise a first
    // text with very many lines could fill the table and leave the second text as one big line.
    text1 = lines_to_chars(text1, lines, hashes, 666666);
    text2 = lines_to_chars(text2, lines, hashes, 1114111);
    // Line checking is off here, since the characters already stand for lines.
    Diffs diffs = diff_main(text1, text2, false, deadline);
    for (Diff& diff : diffs) {
        std::wstring text;
        for (wchar_t c : diff.text) {
            text += lines[static_cast<std::size_t>(c)];
        }
        diff.text = text;
    }
    // Drops small equal stretches between larger edits, so that the loop below gets whole blocks
    // to compare and not many fragments.
    diff_cleanupSemantic(diffs);

    // An empty equality at the end makes the loop handle a last run of edits like the others. It
    // is removed again after the loop.
    diffs.push_back(Diff{EQUAL, L""});
    long pointer = 0;
    long count_delete = 0;
    long count_insert = 0;
    std::wstring text_delete;
    std::wstring text_insert;
    while (pointer < size(diffs)) {
        const Diff& diff = diffs[static_cast<std::size_t>(pointer)];
        if (diff.operation == INSERT) {
            ++count_insert;
            text_insert += diff.text;
        } else if (diff.operation == DELETE) {
            ++count_delete;
            text_delete += diff.text;
        } else {
            // A block with deletions alone, or insertions alone, has nothing to compare against
            // and stays as it is.
            if (count_delete >= 1 && count_insert >= 1) {
                const Diffs sub = diff_main(text_delete, text_insert, false, deadline);
                // The counted edits stand directly before pointer, so they start at first. With
                // pointer 5, two deletions and one insertion, entries 2 to 4 are replaced by the
                // finer diff, and pointer moves on to the equality behind it.
                const long first = pointer - count_delete - count_insert;
                diffs.erase(diffs.begin() + first, diffs.begin() + pointer);
                diffs.insert(diffs.begin() + first, sub.begin(), sub.end());
                pointer = first + size(sub);
            }
            count_insert = 0;
            count_delete = 0;
            text_delete.clear();
            text_insert.clear();
        }
        ++pointer;
    }
    diffs.pop_back();
    return diffs;
}

// Searches for the shortest edit path from both ends at once. Diagonal k holds the points with x -
// y = k; v1 stores how far the forward path has come in text1 on each diagonal, and v2 the same
// for the path from the end, measured backwards. Where the two paths meet, the texts are split and
// each part is diffed alone.
DiffMatchPatch::Diffs DiffMatchPatch::diff_bisect(const std::wstring& text1, const std::wstring& text2,
                                                  Clock::time_point deadline) const
{
    const long text1_length = len(text1);
    const long text2_length = len(text2);
    // Each side has to make at most half of all edits, rounded up. Lengths 7 and 4 give max_d 6
    // and arrays of 12 entries, with diagonal 0 at index 6.
    const long max_d = (text1_length + text2_length + 1) / 2;
    const long v_offset = max_d;
    const long v_length = 2 * max_d;
    std::vector<long> v1(static_cast<std::size_t>(v_length), -1);
    // Gives the first step, d = 0 on diagonal 0, its start value, as that step reads the entry
    // above its own. The index is inside the array because diff_compute passes texts of at least
    // two characters, so max_d is at least 2.
    v1[static_cast<std::size_t>(v_offset + 1)] = 0;
    std::vector<long> v2 = v1;
    const long delta = text1_length - text2_length;
    // The number of edits is odd or even together with the length difference. With an odd one the
    // paths can first meet after a forward step, otherwise after a backward step, so only one of
    // the two loops has to test for it.
    const bool front = delta % 2 != 0;
    long k1start = 0;
    long k1end = 0;
    long k2start = 0;
    long k2end = 0;
    auto at = [](std::vector<long>& v, long i) -> long& { return v[static_cast<std::size_t>(i)]; };
    for (long d = 0; d < max_d; ++d) {
        // The clock is read once per round of d, which keeps its cost low; a round in progress is
        // finished first.
        if (Clock::now() > deadline) {
            break;
        }
        // After d edits the path can only be on diagonals as odd or even as d, hence the step of
        // 2. k1start and k1end leave out diagonals that have already run past an edge.
        for (long k1 = -d + k1start; k1 < d + 1 - k1end; k1 += 2) {
            const long k1_offset = v_offset + k1;
            long x1;
            // Picks the neighbour that has come further. Coming from k1 + 1 is an insertion and
            // keeps x; coming from k1 - 1 is a deletion and moves x by one. At the outer diagonals
            // only one neighbour exists.
            if (k1 == -d || (k1 != d && at(v1, k1_offset - 1) < at(v1, k1_offset + 1))) {
                x1 = at(v1, k1_offset + 1);
            } else {
                x1 = at(v1, k1_offset - 1) + 1;
            }
            long y1 = x1 - k1;
            // Equal characters cost no edit, so the path follows them as far as they go.
            while (x1 < text1_length && y1 < text2_length &&
                   text1[static_cast<std::size_t>(x1)] == text2[static_cast<std::size_t>(y1)]) {
                ++x1;
                ++y1;
            }
            at(v1, k1_offset) = x1;
            // Past the end of text1 the higher diagonals need no more visits; past the end of
            // text2 the same holds for the lower ones.
            if (x1 > text1_length) {
                k1end += 2;
            } else if (y1 > text2_length) {
                k1start += 2;
            } else if (front) {
                // The same diagonal seen from the other end: with lengths 7 and 4 delta is 3, and
                // forward diagonal 1 is backward diagonal 2. An entry of -1 has not been reached
                // yet.
                const long k2_offset = v_offset + delta - k1;
                if (k2_offset >= 0 && k2_offset < v_length && at(v2, k2_offset) != -1) {
                    // The backward distance is turned into a position in text1. If the forward
                    // path has reached or passed it, the paths overlap and (x1, y1) is the split
                    // point.
                    const long x2 = text1_length - at(v2, k2_offset);
                    if (x1 >= x2) {
                        return diff_bisectSplit(text1, text2, x1, y1, deadline);
                    }
                }
            }
        }
        // The same round for the path from the end, with both texts read backwards.
        for (long k2 = -d + k2start; k2 < d + 1 - k2end; k2 += 2) {
            const long k2_offset = v_offset + k2;
            long x2;
            if (k2 == -d || (k2 != d && at(v2, k2_offset - 1) < at(v2, k2_offset + 1))) {
                x2 = at(v2, k2_offset + 1);
            } else {
                x2 = at(v2, k2_offset - 1) + 1;
            }
            long y2 = x2 - k2;
            while (x2 < text1_length && y2 < text2_length &&
                   text1[static_cast<std::size_t>(text1_length - x2 - 1)] ==
                       text2[static_cast<std::size_t>(text2_length - y2 - 1)]) {
                ++x2;
                ++y2;
            }
            at(v2, k2_offset) = x2;
            if (x2 > text1_length) {
                k2end += 2;
            } else if (y2 > text2_length) {
                k2start += 2;
            } else if (!front) {
                const long k1_offset = v_offset + delta - k2;
                if (k1_offset >= 0 && k1_offset < v_length && at(v1, k1_offset) != -1) {
                    const long x1 = at(v1, k1_offset);
                    // The offset cancels out, so this is x1 minus its diagonal, the matching
                    // position in text2.
                    const long y1 = v_offset + x1 - k1_offset;
                    x2 = text1_length - x2;
                    if (x1 >= x2) {
                        return diff_bisectSplit(text1, text2, x1, y1, deadline);
                    }
                }
            }
        }
    }
    // Reached when the deadline has passed or the paths did not meet. The answer is still a
    // correct diff, just not a small one.
    return {{DELETE, text1}, {INSERT, text2}};
}

// The two parts are joined without merging at the seam; the merge at the end of the calling
// diff_main does that.
DiffMatchPatch::Diffs DiffMatchPatch::diff_bisectSplit(const std::wstring& text1, const std::wstring& text2, long x,
                                                       long y, Clock::time_point deadline) const
{
    Diffs diffs = diff_main(head(text1, x), head(text2, y), false, deadline);
    const Diffs diffs_b = diff_main(from(text1, x), from(text2, y), false, deadline);
    diffs.insert(diffs.end(), diffs_b.begin(), diffs_b.end());
    return diffs;
}

long DiffMatchPatch::diff_commonPrefix(const std::wstring& text1, const std::wstring& text2) const
{
    const std::size_t n = std::min(text1.size(), text2.size());
    std::size_t i = 0;
    while (i < n && text1[i] == text2[i]) {
        ++i;
    }
    return static_cast<long>(i);
}

long DiffMatchPatch::diff_commonSuffix(const std::wstring& text1, const std::wstring& text2) const
{
    const std::size_t n = std::min(text1.size(), text2.size());
    std::size_t i = 0;
    while (i < n && text1[text1.size() - 1 - i] == text2[text2.size() - 1 - i]) {
        ++i;
    }
    return static_cast<long>(i);
}

// Returns the length of the longest end of text1 that is also a start of text2. For "abcxx" and
// "xxdef" it is 2: "x" and then "xx" are found at the start, and "cxx" is not found at all.
long DiffMatchPatch::diff_commonOverlap(const std::wstring& text1_in, const std::wstring& text2_in) const
{
    const long text1_length = len(text1_in);
    const long text2_length = len(text2_in);
    if (text1_length == 0 || text2_length == 0) {
        return 0;
    }
    std::wstring text1 = text1_in;
    std::wstring text2 = text2_in;
    // An overlap cannot be longer than the shorter text, so only the facing ends of that length
    // are kept.
    if (text1_length > text2_length) {
        text1 = last(text1, text2_length);
    } else if (text1_length < text2_length) {
        text2 = head(text2, text1_length);
    }
    const long text_length = std::min(text1_length, text2_length);
    // This test also makes the loop end. With two equal texts the pattern would be found at 0
    // again and again, and length would grow without limit.
    if (text1 == text2) {
        return text_length;
    }
    long best = 0;
    long length = 1;
    for (;;) {
        const std::wstring pattern = last(text1, length);
        const long found = find(text2, pattern);
        if (found == -1) {
            return best;
        }
        // Where the pattern is found at a distance, a longer overlap must be at least that much
        // longer, so the lengths between are skipped. The longer candidate counts only if its
        // whole text agrees.
        length += found;
        if (found == 0 || last(text1, length) == head(text2, length)) {
            best = length;
            ++length;
        }
    }
}

// Looks for a shared piece at least half as long as the longer text, at which the problem can be
// split in two. It is fast but can miss the shortest diff, so it is used only when a time limit is
// set.
bool DiffMatchPatch::diff_halfMatch(const std::wstring& text1, const std::wstring& text2,
                                    std::vector<std::wstring>& result) const
{
    if (Diff_Timeout <= 0) {
        return false;
    }
    const bool first_longer = text1.size() > text2.size();
    const std::wstring& longtext = first_longer ? text1 : text2;
    const std::wstring& shorttext = first_longer ? text2 : text1;
    // A shorter text below half the longer one's length cannot contain such a piece. The minimum
    // of 4 keeps the seed, a quarter of the longer text, from being empty.
    if (longtext.size() < 4 || shorttext.size() * 2 < longtext.size()) {
        return false;
    }
    std::vector<std::wstring> hm1;
    std::vector<std::wstring> hm2;
    // A piece of half the length must fully cover the second or the third quarter. With 16
    // characters the seeds start at 4 and 8, each 4 long, so two tries are enough.
    const bool found1 = diff_halfMatchI(longtext, shorttext, (len(longtext) + 3) / 4, hm1);
    const bool found2 = diff_halfMatchI(longtext, shorttext, (len(longtext) + 1) / 2, hm2);
    if (!found1 && !found2) {
        return false;
    }
    // When both seeds succeed, the longer shared piece wins.
    const std::vector<std::wstring>& hm = !found2 ? hm1 : !found1 ? hm2 : (hm1[4].size() > hm2[4].size() ? hm1 : hm2);
    if (first_longer) {
        result = hm;
    } else {
        // The helper puts the longer text first; here the pairs are swapped back so that the
        // result starts with text1.
        result = {hm[2], hm[3], hm[0], hm[1], hm[4]};
    }
    return true;
}

// Takes a quarter of longtext at i as a seed, finds each place where it occurs in shorttext and
// extends the match in both directions. The longest match is kept, and among equal ones the first.
bool DiffMatchPatch::diff_halfMatchI(const std::wstring& longtext, const std::wstring& shorttext, long i,
                                     std::vector<std::wstring>& result) const
{
    const std::wstring seed = slice(longtext, i, i + len(longtext) / 4);
    std::wstring best_common;
    std::wstring best_longtext_a;
    std::wstring best_longtext_b;
    std::wstring best_shorttext_a;
    std::wstring best_shorttext_b;
    long j = find(shorttext, seed);
    while (j != -1) {
        const long prefix_length = diff_commonPrefix(from(longtext, i), from(shorttext, j));
        const long suffix_length = diff_commonSuffix(head(longtext, i), head(shorttext, j));
        if (len(best_common) < suffix_length + prefix_length) {
            best_common = slice(shorttext, j - suffix_length, j) + slice(shorttext, j, j + prefix_length);
            best_longtext_a = head(longtext, i - suffix_length);
            best_longtext_b = from(longtext, i + prefix_length);
            best_shorttext_a = head(shorttext, j - suffix_length);
            best_shorttext_b = from(shorttext, j + prefix_length);
        }
        // The search goes on one character further, so overlapping occurrences of the seed are
        // seen as well.
        j = find(shorttext, seed, j + 1);
    }
    if (best_common.size() * 2 >= longtext.size()) {
        result = {best_longtext_a, best_longtext_b, best_shorttext_a, best_shorttext_b, best_common};
        return true;
    }
    return false;
}

// Makes the list easier to read for people. It gives up equalities that are short compared with
// the edits around them, moves edits to better boundaries, and last turns overlaps between a
// deletion and the insertion after it into equalities.
void DiffMatchPatch::diff_cleanupSemantic(Diffs& diffs) const
{
    bool changes = false;
    // A stack of the positions of equalities, used to step back. The lengths ending in 1 count the
    // edits before the last equality, those ending in 2 the edits after it.
    std::vector<long> equalities;
    bool has_last_equality = false;
    std::wstring last_equality;
    long pointer = 0;
    long length_insertions1 = 0;
    long length_deletions1 = 0;
    long length_insertions2 = 0;
    long length_deletions2 = 0;
    while (pointer < size(diffs)) {
        Diff& diff = diffs[static_cast<std::size_t>(pointer)];
        if (diff.operation == EQUAL) {
            equalities.push_back(pointer);
            length_insertions1 = length_insertions2;
            length_deletions1 = length_deletions2;
            length_insertions2 = 0;
            length_deletions2 = 0;
            last_equality = diff.text;
            has_last_equality = true;
        } else {
            if (diff.operation == INSERT) {
                length_insertions2 += len(diff.text);
            } else {
                length_deletions2 += len(diff.text);
            }
            // The equality is given up when it is no longer than the larger edit on each side.
            // Delete "abc", keep "x", delete "def" becomes delete "abcxdef", insert "x": 1 is not
            // more than 3 on both sides.
            if (has_last_equality && !last_equality.empty() &&
                len(last_equality) <= std::max(length_insertions1, length_deletions1) &&
                len(last_equality) <= std::max(length_insertions2, length_deletions2)) {
                const long at = equalities.back();
                // The equal text is written as a deletion followed by an insertion of the same
                // text, which keeps both texts unchanged. The merge later joins them with their
                // neighbours.
                insert_at(diffs, at, Diff{DELETE, last_equality});
                diffs[static_cast<std::size_t>(at + 1)].operation = INSERT;
                equalities.pop_back();
                if (!equalities.empty()) {
                    // The equality before it is taken off too, because the edits after it have
                    // just grown and it may now be short enough to go. The scan restarts behind
                    // the one before that, or at the beginning: -1 becomes 0 at the end of the
                    // loop.
                    equalities.pop_back();
                }
                pointer = equalities.empty() ? -1 : equalities.back();
                length_insertions1 = 0;
                length_deletions1 = 0;
                length_insertions2 = 0;
                length_deletions2 = 0;
                has_last_equality = false;
                last_equality.clear();
                changes = true;
            }
        }
        ++pointer;
    }
    if (changes) {
        // The merge has to come before the two steps below, which look at direct neighbours and
        // expect a run of edits to be one deletion and one insertion.
        diff_cleanupMerge(diffs);
    }
    diff_cleanupSemanticLossless(diffs);

    pointer = 1;
    while (pointer < size(diffs)) {
        if (diffs[static_cast<std::size_t>(pointer - 1)].operation == DELETE &&
            diffs[static_cast<std::size_t>(pointer)].operation == INSERT) {
            const std::wstring deletion = diffs[static_cast<std::size_t>(pointer - 1)].text;
            const std::wstring insertion = diffs[static_cast<std::size_t>(pointer)].text;
            const long overlap_length1 = diff_commonOverlap(deletion, insertion);
            const long overlap_length2 = diff_commonOverlap(insertion, deletion);
            // Of the two directions the longer overlap is used, and only if it covers at least
            // half of one of the edits. Delete "abcxxx", insert "xxxdef" becomes delete "abc",
            // keep "xxx", insert "def".
            if (overlap_length1 >= overlap_length2) {
                if (overlap_length1 >= len(deletion) / 2.0 || overlap_length1 >= len(insertion) / 2.0) {
                    insert_at(diffs, pointer, Diff{EQUAL, head(insertion, overlap_length1)});
                    diffs[static_cast<std::size_t>(pointer - 1)] =
                        Diff{DELETE, head(deletion, len(deletion) - overlap_length1)};
                    diffs[static_cast<std::size_t>(pointer + 1)] = Diff{INSERT, from(insertion, overlap_length1)};
                    ++pointer;
                }
            } else {
                // The other direction swaps the order of the edits: delete "xxxabc", insert
                // "defxxx" becomes insert "def", keep "xxx", delete "abc".
                if (overlap_length2 >= len(deletion) / 2.0 || overlap_length2 >= len(insertion) / 2.0) {
                    insert_at(diffs, pointer, Diff{EQUAL, head(deletion, overlap_length2)});
                    diffs[static_cast<std::size_t>(pointer - 1)] =
                        Diff{INSERT, head(insertion, len(insertion) - overlap_length2)};
                    diffs[static_cast<std::size_t>(pointer + 1)] = Diff{DELETE, from(deletion, overlap_length2)};
                    ++pointer;
                }
            }
            // Both edits of the pair are done, so the scan goes past them together.
            ++pointer;
        }
        ++pointer;
    }
}

// Slides a single edit between two equalities to the place where its borders fall best on words or
// lines. Keep "my te", insert "n te", keep "a" becomes keep "my ", insert "ten ", keep "tea". The
// first and the last entry are not visited, as they lack a neighbour.
void DiffMatchPatch::diff_cleanupSemanticLossless(Diffs& diffs) const
{
    long pointer = 1;
    while (pointer < size(diffs) - 1) {
        if (diffs[static_cast<std::size_t>(pointer - 1)].operation == EQUAL &&
            diffs[static_cast<std::size_t>(pointer + 1)].operation == EQUAL) {
            std::wstring equality1 = diffs[static_cast<std::size_t>(pointer - 1)].text;
            std::wstring edit = diffs[static_cast<std::size_t>(pointer)].text;
            std::wstring equality2 = diffs[static_cast<std::size_t>(pointer + 1)].text;
            // First the edit is moved as far left as it goes, so the loop below can try all
            // positions from left to right. In the example this gives "my", " ten" and " tea".
            const long common = diff_commonSuffix(equality1, edit);
            if (common != 0) {
                const std::wstring common_string = last(edit, common);
                equality1 = head(equality1, len(equality1) - common);
                edit = common_string + head(edit, len(edit) - common);
                equality2 = common_string + equality2;
            }
            std::wstring best_equality1 = equality1;
            std::wstring best_edit = edit;
            std::wstring best_equality2 = equality2;
            int best_score = semantic_score(equality1, edit) + semantic_score(edit, equality2);
            // The edit can move right by one while its first character equals the one behind it:
            // that character leaves at the front and comes back at the end.
            while (!edit.empty() && !equality2.empty() && edit[0] == equality2[0]) {
                equality1 += edit[0];
                edit = from(edit, 1) + equality2[0];
                equality2 = from(equality2, 1);
                const int score = semantic_score(equality1, edit) + semantic_score(edit, equality2);
                // On a tie the later position wins, which puts a space at the end of an edit and
                // not at its start. In the example both positions score 4, and "ten " is chosen.
                if (score >= best_score) {
                    best_score = score;
                    best_equality1 = equality1;
                    best_edit = edit;
                    best_equality2 = equality2;
                }
            }
            if (diffs[static_cast<std::size_t>(pointer - 1)].text != best_equality1) {
                if (!best_equality1.empty()) {
                    diffs[static_cast<std::size_t>(pointer - 1)].text = best_equality1;
                } else {
                    // An equality that the move has used up is removed. The pointer is stepped
                    // back to stay on the edit.
                    erase_at(diffs, pointer - 1);
                    --pointer;
                }
                diffs[static_cast<std::size_t>(pointer)].text = best_edit;
                if (!best_equality2.empty()) {
                    diffs[static_cast<std::size_t>(pointer + 1)].text = best_equality2;
                } else {
                    erase_at(diffs, pointer + 1);
                    --pointer;
                }
            }
        }
        ++pointer;
    }
}

// Reduces the number of operations for a compact patch. An equality shorter than Diff_EditCost is
// given up if it has enough different edits around it, since keeping it costs more operations than
// it saves characters.
void DiffMatchPatch::diff_cleanupEfficiency(Diffs& diffs) const
{
    bool changes = false;
    std::vector<long> equalities;
    bool has_last_equality = false;
    std::wstring last_equality;
    long pointer = 0;
    // These four flags say whether there is an insertion or a deletion before the last short
    // equality, and whether there is one after it.
    bool pre_ins = false;
    bool pre_del = false;
    bool post_ins = false;
    bool post_del = false;
    while (pointer < size(diffs)) {
        const Diff& diff = diffs[static_cast<std::size_t>(pointer)];
        if (diff.operation == EQUAL) {
            if (len(diff.text) < Diff_EditCost && (post_ins || post_del)) {
                equalities.push_back(pointer);
                pre_ins = post_ins;
                pre_del = post_del;
                last_equality = diff.text;
                has_last_equality = true;
            } else {
                // An equality that is long enough, or has no edit before it, is a barrier: nothing
                // before it can change any more, so the stack is emptied.
                equalities.clear();
                has_last_equality = false;
                last_equality.clear();
            }
            post_ins = false;
            post_del = false;
        } else {
            if (diff.operation == DELETE) {
                post_del = true;
            } else {
                post_ins = true;
            }
            const int count = int(pre_ins) + int(pre_del) + int(post_ins) + int(post_del);
            // With a Diff_EditCost of 4, an equality of 3 characters goes if both kinds of edit
            // stand on both sides. One of a single character, less than half the cost, goes with
            // three of the four.
            if (has_last_equality && !last_equality.empty() &&
                ((pre_ins && pre_del && post_ins && post_del) ||
                 (len(last_equality) < Diff_EditCost / 2.0 && count == 3))) {
                const long at = equalities.back();
                insert_at(diffs, at, Diff{DELETE, last_equality});
                diffs[static_cast<std::size_t>(at + 1)].operation = INSERT;
                equalities.pop_back();
                has_last_equality = false;
                last_equality.clear();
                // With both kinds already in front, giving up the equality changes nothing for
                // earlier ones, and the scan goes on with the joined edits as its new state.
                // Otherwise an earlier equality may now qualify, so the scan steps back.
                if (pre_ins && pre_del) {
                    post_ins = true;
                    post_del = true;
                    equalities.clear();
                } else {
                    if (!equalities.empty()) {
                        equalities.pop_back();
                    }
                    pointer = equalities.empty() ? -1 : equalities.back();
                    post_ins = false;
                    post_del = false;
                }
                changes = true;
            }
        }
        ++pointer;
    }
    if (changes) {
        diff_cleanupMerge(diffs);
    }
}

// Brings a diff into its normal form: neighbouring pieces of one kind are joined, and between two
// equalities there is at most one deletion followed by one insertion. Text that both of them share
// at an end moves into the equality beside it.
void DiffMatchPatch::diff_cleanupMerge(Diffs& diffs) const
{
    // This empty equality closes a last run of edits and can take up a common suffix. It is
    // removed below if it is still empty.
    diffs.push_back(Diff{EQUAL, L""});
    long pointer = 0;
    long count_delete = 0;
    long count_insert = 0;
    std::wstring text_delete;
    std::wstring text_insert;
    while (pointer < size(diffs)) {
        Diff& diff = diffs[static_cast<std::size_t>(pointer)];
        if (diff.operation == INSERT) {
            ++count_insert;
            text_insert += diff.text;
            ++pointer;
        } else if (diff.operation == DELETE) {
            ++count_delete;
            text_delete += diff.text;
            ++pointer;
        } else {
            if (count_delete + count_insert > 1) {
                // Delete "abc", insert "xbc" shares the suffix "bc" and becomes delete "a", insert
                // "x", with "bc" put in front of the next equality.
                if (count_delete != 0 && count_insert != 0) {
                    long common = diff_commonPrefix(text_insert, text_delete);
                    if (common != 0) {
                        // The entry before the run. The run takes in all edits since the last
                        // equality, so if there is no equality here, the run starts the list and a
                        // new one is put at the front. All positions then shift by one.
                        const long x = pointer - count_delete - count_insert - 1;
                        if (x >= 0 && diffs[static_cast<std::size_t>(x)].operation == EQUAL) {
                            diffs[static_cast<std::size_t>(x)].text += head(text_insert, common);
                        } else {
                            diffs.insert(diffs.begin(), Diff{EQUAL, head(text_insert, common)});
                            ++pointer;
                        }
                        text_insert = from(text_insert, common);
                        text_delete = from(text_delete, common);
                    }
                    common = diff_commonSuffix(text_insert, text_delete);
                    if (common != 0) {
                        Diff& here = diffs[static_cast<std::size_t>(pointer)];
                        here.text = last(text_insert, common) + here.text;
                        text_insert = head(text_insert, len(text_insert) - common);
                        text_delete = head(text_delete, len(text_delete) - common);
                    }
                }
                Diffs new_ops;
                if (!text_delete.empty()) {
                    new_ops.push_back(Diff{DELETE, text_delete});
                }
                if (!text_insert.empty()) {
                    new_ops.push_back(Diff{INSERT, text_insert});
                }
                // Goes back to the start of the run, replaces it by at most two entries, and then
                // moves past them and the equality that ended the run.
                pointer -= count_delete + count_insert;
                diffs.erase(diffs.begin() + pointer, diffs.begin() + pointer + count_delete + count_insert);
                diffs.insert(diffs.begin() + pointer, new_ops.begin(), new_ops.end());
                pointer += size(new_ops) + 1;
            } else if (pointer != 0 && diffs[static_cast<std::size_t>(pointer - 1)].operation == EQUAL) {
                // Two equalities in a row become one. The pointer stays, because the next entry
                // has moved to its place.
                diffs[static_cast<std::size_t>(pointer - 1)].text += diffs[static_cast<std::size_t>(pointer)].text;
                erase_at(diffs, pointer);
            } else {
                ++pointer;
            }
            count_insert = 0;
            count_delete = 0;
            text_delete.clear();
            text_insert.clear();
        }
    }
    if (diffs.back().text.empty()) {
        diffs.pop_back();
    }

    // Second pass: an edit between two equalities is shifted when that makes one of them vanish.
    // Keep "a", insert "ba", keep "c" becomes insert "ab", keep "ac".
    bool changes = false;
    pointer = 1;
    while (pointer < size(diffs) - 1) {
        Diff& previous = diffs[static_cast<std::size_t>(pointer - 1)];
        Diff& current = diffs[static_cast<std::size_t>(pointer)];
        Diff& next = diffs[static_cast<std::size_t>(pointer + 1)];
        if (previous.operation == EQUAL && next.operation == EQUAL) {
            if (ends_with(current.text, previous.text)) {
                if (!previous.text.empty()) {
                    current.text = previous.text + head(current.text, len(current.text) - len(previous.text));
                    next.text = previous.text + next.text;
                }
                erase_at(diffs, pointer - 1);
                changes = true;
            } else if (starts_with(current.text, next.text)) {
                previous.text += next.text;
                current.text = from(current.text, len(next.text)) + next.text;
                erase_at(diffs, pointer + 1);
                changes = true;
            }
        }
        ++pointer;
    }
    // A removed equality can leave edits side by side, so the whole merge runs again until a pass
    // removes nothing. Each repeat has a shorter list, so this ends.
    if (changes) {
        diff_cleanupMerge(diffs);
    }
}

// Translates a position in the first text into one in the second. For keep "ab", delete "cd",
// insert "x", keep "ef", position 5 becomes 4, and position 3, inside the deletion, becomes 2, the
// place where the deleted text stood.
long DiffMatchPatch::diff_xIndex(const Diffs& diffs, long loc) const
{
    long chars1 = 0;
    long chars2 = 0;
    long last_chars1 = 0;
    long last_chars2 = 0;
    std::size_t x = 0;
    for (; x < diffs.size(); ++x) {
        if (diffs[x].operation != INSERT) {
            chars1 += len(diffs[x].text);
        }
        if (diffs[x].operation != DELETE) {
            chars2 += len(diffs[x].text);
        }
        // Stops at the piece that contains loc; the last_ counters then hold both positions at
        // that piece's start.
        if (chars1 > loc) {
            break;
        }
        last_chars1 = chars1;
        last_chars2 = chars2;
    }
    if (x < diffs.size() && diffs[x].operation == DELETE) {
        return last_chars2;
    }
    return last_chars2 + (loc - last_chars1);
}

// Rebuilds the old text: everything except the insertions. Its counterpart below leaves out the
// deletions and gives the new text.
std::wstring DiffMatchPatch::diff_text1(const Diffs& diffs) const
{
    std::wstring text;
    for (const Diff& diff : diffs) {
        if (diff.operation != INSERT) {
            text += diff.text;
        }
    }
    return text;
}

std::wstring DiffMatchPatch::diff_text2(const Diffs& diffs) const
{
    std::wstring text;
    for (const Diff& diff : diffs) {
        if (diff.operation != DELETE) {
            text += diff.text;
        }
    }
    return text;
}

// Counts the edited characters. A deletion and an insertion without an equality between them count
// as a replacement, by the longer of the two: delete "abc", insert "x" adds 3.
long DiffMatchPatch::diff_levenshtein(const Diffs& diffs) const
{
    long levenshtein = 0;
    long insertions = 0;
    long deletions = 0;
    for (const Diff& diff : diffs) {
        if (diff.operation == INSERT) {
            insertions += len(diff.text);
        } else if (diff.operation == DELETE) {
            deletions += len(diff.text);
        } else {
            levenshtein += std::max(insertions, deletions);
            insertions = 0;
            deletions = 0;
        }
    }
    return levenshtein + std::max(insertions, deletions);
}

// Finds the place nearest to loc where pattern fits the text well enough, or returns -1. The exact
// tests come first because they are cheap. They also answer for an empty pattern, which
// match_bitap would refuse.
long DiffMatchPatch::match_main(std::wstring_view text, const std::wstring& pattern, long loc) const
{
    loc = std::max(0L, std::min(loc, len(text)));
    if (text == pattern) {
        return 0;
    }
    if (text.empty()) {
        return -1;
    }
    if (slice(text, loc, loc + len(pattern)) == pattern) {
        return loc;
    }
    return match_bitap(text, pattern, loc);
}

// Fuzzy search that keeps, for each text position, a number whose bits tell how much of the
// pattern matches from there on. It runs once without errors, then with one error, then two, and
// narrows the range around loc as better places turn up. A lower score is better.
long DiffMatchPatch::match_bitap(std::wstring_view text, const std::wstring& pattern, long loc) const
{
    // The state has to fit into a 64-bit number, one bit per pattern character, so other lengths
    // are refused with an exception.
    if (pattern.empty() || len(pattern) > 63) {
        throw std::invalid_argument("pattern too long for the fuzzy match");
    }
    std::map<wchar_t, std::uint64_t> alphabet;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The first character has the highest bit, as the text is read from right to left. For
        // "aba" the letter a gets 5, bits 2 and 0, and b gets 2.
        alphabet[pattern[i]] |= std::uint64_t(1) << (pattern.size() - i - 1);
    }
    // Adds the share of wrong characters to the distance from loc: one error in a pattern of 10,
    // found 100 away with a Match_Distance of 1000, scores 0.1 + 0.1 = 0.2. With a Match_Distance
    // of 0 any other place than loc scores 1.
    auto score = [&](long errors, long x) {
        const double accuracy = static_cast<double>(errors) / static_cast<double>(pattern.size());
        const long proximity = std::labs(loc - x);
        if (Match_Distance == 0) {
            return proximity != 0 ? 1.0 : accuracy;
        }
        return accuracy + static_cast<double>(proximity) / static_cast<double>(Match_Distance);
    };
    // The worst score still accepted. An exact occurrence near loc lowers it before the search, so
    // weaker candidates are dropped early.
    double score_threshold = Match_Threshold;
    long best_loc = find_view(text, pattern, loc);
    if (best_loc != -1) {
        score_threshold = std::min(score(0, best_loc), score_threshold);
        best_loc = rfind_from(text, pattern, loc + len(pattern));
        if (best_loc != -1) {
            score_threshold = std::min(score(0, best_loc), score_threshold);
        }
    }
    // The bit of the pattern's first character; when it is set, the whole pattern has been
    // matched.
    const std::uint64_t matchmask = std::uint64_t(1) << (pattern.size() - 1);
    best_loc = -1;
    long bin_max = len(pattern) + len(text);
    std::vector<std::uint64_t> last_rd;
    for (long d = 0; d < len(pattern); ++d) {
        long bin_min = 0;
        // A binary search for the largest distance from loc at which d errors can still pass the
        // threshold.
        long bin_mid = bin_max;
        while (bin_min < bin_mid) {
            if (score(d, loc + bin_mid) <= score_threshold) {
                bin_min = bin_mid;
            } else {
                bin_max = bin_mid;
            }
            bin_mid = (bin_max - bin_min) / 2 + bin_min;
        }
        // The next round starts from this distance, since more errors never allow a wider range.
        // This also keeps last_rd long enough for the reads at j + 1 below.
        bin_max = bin_mid;
        long start = std::max(1L, loc - bin_mid + 1);
        const long finish = std::min(loc + bin_mid, len(text)) + len(pattern);
        std::vector<std::uint64_t> rd(static_cast<std::size_t>(finish + 2), 0);
        // With d errors allowed, the last d characters of the pattern may be missing beyond the
        // end of the range, so their bits start as matched: 3 for d = 2.
        rd[static_cast<std::size_t>(finish + 1)] = (std::uint64_t(1) << d) - 1;
        for (long j = finish; j >= start; --j) {
            std::uint64_t char_match = 0;
            // Positions behind the end of the text match no character, but errors can still bridge
            // them.
            if (len(text) > j - 1) {
                auto found = alphabet.find(text[static_cast<std::size_t>(j - 1)]);
                char_match = found == alphabet.end() ? 0 : found->second;
            }
            const std::size_t uj = static_cast<std::size_t>(j);
            if (d == 0) {
                rd[uj] = ((rd[uj + 1] << 1) | 1) & char_match;
            } else {
                // A match continues in one of four ways: the character fits, it is replaced, the
                // text lacks a pattern character, or the text has one too many. The last three use
                // up an error and so build on the previous round.
                rd[uj] = (((rd[uj + 1] << 1) | 1) & char_match) | (((last_rd[uj + 1] | last_rd[uj]) << 1) | 1) |
                    last_rd[uj + 1];
            }
            if ((rd[uj] & matchmask) != 0) {
                const double value = score(d, j - 1);
                if (value <= score_threshold) {
                    score_threshold = value;
                    best_loc = j - 1;
                    // A find to the right of loc limits the search on the left to about the same
                    // distance: with loc 50 and a find at 58, start becomes 42. Once the find is
                    // at loc or left of it, going on can only lead further away.
                    if (best_loc > loc) {
                        start = std::max(1L, 2 * loc - best_loc);
                    } else {
                        break;
                    }
                }
            }
        }
        // If one more error would be too much even exactly at loc, later rounds cannot win either.
        if (score(d + 1, loc) > score_threshold) {
            break;
        }
        last_rd = rd;
    }
    return best_loc;
}

// Widens a patch by the equal text around it, so it can be found again in a changed text. The
// given text must be the one before this patch's own edits, with the earlier patches already made,
// as start2 counts in that text.
void DiffMatchPatch::patch_addContext(Patch& patch, const GapText& text) const
{
    if (text.size() == 0) {
        return;
    }
    std::wstring pattern = text.slice(patch.start2, patch.start2 + patch.length1);
    long padding = 0;
    // Grows the context until the old text occurs once only. The limit leaves room for the final
    // margin on both sides: with a Match_MaxBits of 32 and a Patch_Margin of 4, growth stops at 24
    // characters.
    while (text.find(pattern) != text.rfind(pattern) &&
           (Match_MaxBits == 0 || len(pattern) < Match_MaxBits - Patch_Margin - Patch_Margin)) {
        padding += Patch_Margin;
        pattern = text.slice(std::max(0L, patch.start2 - padding), patch.start2 + patch.length1 + padding);
    }
    // One more margin is added beyond what makes the place unique, so that a patch has context
    // even if its text was unique at once.
    padding += Patch_Margin;
    const std::wstring prefix = text.slice(std::max(0L, patch.start2 - padding), patch.start2);
    if (!prefix.empty()) {
        patch.diffs.insert(patch.diffs.begin(), Diff{EQUAL, prefix});
    }
    const std::wstring suffix = text.slice(patch.start2 + patch.length1, patch.start2 + patch.length1 + padding);
    if (!suffix.empty()) {
        patch.diffs.push_back(Diff{EQUAL, suffix});
    }
    // The patch now begins at the start of the prefix, and both sides grow alike because context
    // is the same in the old and the new text. Near the start of the text the prefix can be
    // shorter than the padding.
    patch.start1 -= len(prefix);
    patch.start2 -= len(prefix);
    patch.length1 += len(prefix) + len(suffix);
    patch.length2 += len(prefix) + len(suffix);
}

DiffMatchPatch::Patches DiffMatchPatch::patch_make(const std::wstring& text1, const std::wstring& text2) const
{
    Diffs diffs = diff_main(text1, text2, true);
    // With one or two operations there is no equality between edits that a cleanup could give up.
    if (diffs.size() > 2) {
        diff_cleanupSemantic(diffs);
        diff_cleanupEfficiency(diffs);
    }
    return patch_make(text1, diffs);
}

// Walks through the diff and collects edits into a patch until a long enough equality separates
// them from the next. Each patch is written against the text that the patches before it have
// produced.
DiffMatchPatch::Patches DiffMatchPatch::patch_make(const std::wstring& text1, const Diffs& diffs) const
{
    Patches patches;
    if (diffs.empty()) {
        return patches;
    }
    Patch patch;
    long char_count1 = 0;
    long char_count2 = 0;
    // The text as the patches made so far leave it; the current patch's own
    // edits wait until its context has been taken from it.
    GapText prepatch_text(text1);
    struct Edit {
        long position;
        const Diff* diff;
    };
    // The edits point into diffs, which is not changed here, and so the pointers stay valid until
    // they are applied.
    std::vector<Edit> pending;
    const auto apply_pending = [&] {
        // Positions count the earlier edits as already made, so the edits have to be applied in
        // the order in which they were collected.
        for (const Edit& edit : pending) {
            if (edit.diff->operation == INSERT) {
                prepatch_text.replace(edit.position, 0, edit.diff->text);
            } else {
                prepatch_text.replace(edit.position, len(edit.diff->text), {});
            }
        }
        pending.clear();
    };
    for (std::size_t x = 0; x < diffs.size(); ++x) {
        const Diff& diff = diffs[x];
        if (patch.diffs.empty() && diff.operation != EQUAL) {
            patch.start1 = char_count1;
            patch.start2 = char_count2;
        }
        if (diff.operation == INSERT) {
            patch.diffs.push_back(diff);
            patch.length2 += len(diff.text);
            pending.push_back(Edit{char_count2, &diff});
        } else if (diff.operation == DELETE) {
            patch.length1 += len(diff.text);
            patch.diffs.push_back(diff);
            // A short equality between edits stays inside the patch; with a Patch_Margin of 4 that
            // is up to 8 characters. The last entry of the list is left out, since
            // patch_addContext supplies the context at the end.
            pending.push_back(Edit{char_count2, &diff});
        } else if (len(diff.text) <= 2 * Patch_Margin && !patch.diffs.empty() && diffs.size() != x + 1) {
            patch.diffs.push_back(diff);
            patch.length1 += len(diff.text);
            patch.length2 += len(diff.text);
        }
        if (diff.operation == EQUAL && len(diff.text) >= 2 * Patch_Margin && !patch.diffs.empty()) {
            // The context must be taken before apply_pending, while the text still lacks this
            // patch's edits.
            patch_addContext(patch, prepatch_text);
            patches.push_back(patch);
            patch = Patch();
            apply_pending();
            // From here on the old text is the one with the patches so far applied, so both
            // counters continue from the same position.
            char_count1 = char_count2;
        }
        if (diff.operation != INSERT) {
            char_count1 += len(diff.text);
        }
        if (diff.operation != DELETE) {
            char_count2 += len(diff.text);
        }
    }
    // Closes the last patch when no long equality came after it.
    if (!patch.diffs.empty()) {
        patch_addContext(patch, prepatch_text);
        patches.push_back(patch);
    }
    return patches;
}

DiffMatchPatch::Patches DiffMatchPatch::patch_deepCopy(const Patches& patches) const
{
    return patches;
}

// Applies the patches in order and tolerates a text that differs from the original. A patch whose
// place is not found, or differs too much, is skipped and the others still run. results gets one
// entry for each patch after splitting, so it can be longer than the list passed in.
std::wstring DiffMatchPatch::patch_apply(const Patches& patches_in, const std::wstring& text_in,
                                         std::vector<bool>& results) const
{
    results.clear();
    if (patches_in.empty()) {
        return text_in;
    }
    // Works on a copy, because padding and splitting change the patches.
    Patches patches = patch_deepCopy(patches_in);
    const std::wstring null_padding = patch_addPadding(patches);
    GapText text(null_padding + text_in + null_padding);
    // Splitting comes after the padding, which can make a patch longer than the limit.
    patch_splitMax(patches);
    long delta = 0;
    for (const Patch& patch : patches) {
        // start2 assumes that the earlier patches all went in where planned; delta corrects this
        // by the shift seen so far.
        const long expected_loc = patch.start2 + delta;
        const std::wstring text1 = diff_text1(patch.diffs);
        long start_loc;
        long end_loc = -1;
        // The fuzzy search takes short patterns only. For a long old text, which patch_splitMax
        // leaves for a big deletion, the beginning and the end are looked for separately, and the
        // end must lie behind the beginning.
        if (len(text1) > Match_MaxBits) {
            start_loc = match_in(text, head(text1, Match_MaxBits), expected_loc);
            if (start_loc != -1) {
                end_loc = match_in(text, last(text1, Match_MaxBits), expected_loc + len(text1) - Match_MaxBits);
                if (end_loc == -1 || start_loc >= end_loc) {
                    start_loc = -1;
                }
            }
        } else {
            start_loc = match_in(text, text1, expected_loc);
        }
        if (start_loc == -1) {
            results.push_back(false);
            // The text did not change length as planned, so later places move back by the growth
            // that is missing: a skipped patch from 8 to 11 characters lowers delta by 3.
            delta -= patch.length2 - patch.length1;
            continue;
        }
        results.push_back(true);
        delta = start_loc - expected_loc;
        // The text actually found. With a separate end match it reaches to the end of that match
        // and so can be longer or shorter than text1.
        const std::wstring text2 = end_loc == -1 ? text.slice(start_loc, start_loc + len(text1))
                                                 : text.slice(start_loc, end_loc + Match_MaxBits);
        // An exact fit is replaced in one step, without a diff.
        if (text1 == text2) {
            text.replace(start_loc, len(text1), diff_text2(patch.diffs));
            continue;
        }
        Diffs diffs = diff_main(text1, text2, false);
        // Beginning and end alone may match by chance around quite different text, so a long match
        // is given up when too large a share of it would change.
        if (len(text1) > Match_MaxBits &&
            static_cast<double>(diff_levenshtein(diffs)) / static_cast<double>(len(text1)) > Patch_DeleteThreshold) {
            results.back() = false;
            continue;
        }
        diff_cleanupSemanticLossless(diffs);
        long index1 = 0;
        long index2 = 0;
        // The text found differs from the one in the patch. diffs links the two, and diff_xIndex
        // gives the place in the found text for each edit.
        for (const Diff& diff : patch.diffs) {
            if (diff.operation != EQUAL) {
                index2 = diff_xIndex(diffs, index1);
            }
            if (diff.operation == INSERT) {
                text.replace(start_loc + index2, 0, diff.text);
            } else if (diff.operation == DELETE) {
                // The length to delete is the distance between two translated positions, so it
                // follows the text found and may differ from the length in the patch.
                text.replace(start_loc + index2, diff_xIndex(diffs, index1 + len(diff.text)) - index2, {});
            }
            if (diff.operation != DELETE) {
                index1 += len(diff.text);
            }
        }
    }
    // Takes the padding off both ends again.
    return text.slice(len(null_padding), text.size() - len(null_padding));
}

long DiffMatchPatch::match_in(GapText& text, const std::wstring& pattern, long loc) const
{
    // The usual case, the pattern where it is expected, needs no whole view of the text.
    const long at = std::max(0L, std::min(loc, text.size()));
    // Gives the same answer as match_main would. Equal lengths are left to it because it first
    // compares the whole text and then returns 0, whatever loc is.
    if (text.size() != len(pattern) && text.size() != 0 && text.slice(at, at + len(pattern)) == pattern) {
        return at;
    }
    return match_main(text.contiguous(), pattern, loc);
}

// Puts the characters 1, 2, 3 and so on, as many as Patch_Margin says, around the text, so that
// edits at its very start or end have context to match. The list must not be empty; patch_apply
// returns before this call if it is.
std::wstring DiffMatchPatch::patch_addPadding(Patches& patches) const
{
    const long padding_length = Patch_Margin;
    std::wstring null_padding;
    for (long x = 1; x <= padding_length; ++x) {
        null_padding += static_cast<wchar_t>(x);
    }
    // Every patch moves by the padding that the caller puts in front of the text. The first one
    // may move back again below.
    for (Patch& patch : patches) {
        patch.start1 += padding_length;
        patch.start2 += padding_length;
    }
    Patch& first = patches.front();
    if (first.diffs.empty() || first.diffs.front().operation != EQUAL) {
        first.diffs.insert(first.diffs.begin(), Diff{EQUAL, null_padding});
        first.start1 -= padding_length;
        first.start2 -= padding_length;
        first.length1 += padding_length;
        first.length2 += padding_length;
    } else if (padding_length > len(first.diffs.front().text)) {
        Diff& diff = first.diffs.front();
        const long extra = padding_length - len(diff.text);
        // Fills up context that is too short with the end of the padding, the part next to the
        // text. With a margin of 4 and the context "ab", the characters 3 and 4 go in front, and
        // both starts go back by 2.
        diff.text = from(null_padding, len(diff.text)) + diff.text;
        first.start1 -= extra;
        first.start2 -= extra;
        first.length1 += extra;
        first.length2 += extra;
    }
    Patch& final = patches.back();
    if (final.diffs.empty() || final.diffs.back().operation != EQUAL) {
        final.diffs.push_back(Diff{EQUAL, null_padding});
        final.length1 += padding_length;
        final.length2 += padding_length;
    } else if (padding_length > len(final.diffs.back().text)) {
        Diff& diff = final.diffs.back();
        const long extra = padding_length - len(diff.text);
        // At the end the text is followed by the beginning of the padding, so the missing part is
        // taken from its front. The starts stay as they are.
        diff.text += head(null_padding, extra);
        final.length1 += extra;
        final.length2 += extra;
    }
    return null_padding;
}

// Cuts patches whose old text is longer than Match_MaxBits into smaller ones that the fuzzy search
// can handle. The pieces follow each other, and each takes the end of the previous one's new text
// as its context.
void DiffMatchPatch::patch_splitMax(Patches& patches) const
{
    const long patch_size = Match_MaxBits;
    if (patch_size == 0) {
        return;
    }
    for (long x = 0; x < static_cast<long>(patches.size()); ++x) {
        if (patches[static_cast<std::size_t>(x)].length1 <= patch_size) {
            continue;
        }
        Patch bigpatch = patches[static_cast<std::size_t>(x)];
        patches.erase(patches.begin() + x);
        // Balances the removal. Each piece is inserted at the next index, so x ends on the last
        // piece, and the outer loop goes on behind it without looking at the pieces again.
        --x;
        long start1 = bigpatch.start1;
        long start2 = bigpatch.start2;
        std::wstring precontext;
        while (!bigpatch.diffs.empty()) {
            Patch patch;
            bool empty = true;
            patch.start1 = start1 - len(precontext);
            patch.start2 = start2 - len(precontext);
            if (!precontext.empty()) {
                patch.length1 = patch.length2 = len(precontext);
                patch.diffs.push_back(Diff{EQUAL, precontext});
            }
            // Stops one margin early to leave room for the context behind: with a limit of 32 and
            // a margin of 4, a piece takes up to 28 characters of old text.
            while (!bigpatch.diffs.empty() && patch.length1 < patch_size - Patch_Margin) {
                const Operation diff_type = bigpatch.diffs.front().operation;
                std::wstring diff_text = bigpatch.diffs.front().text;
                // An insertion does not lengthen the old text, so it is taken whole, however long
                // it is.
                if (diff_type == INSERT) {
                    patch.length2 += len(diff_text);
                    start2 += len(diff_text);
                    patch.diffs.push_back(bigpatch.diffs.front());
                    bigpatch.diffs.erase(bigpatch.diffs.begin());
                    // A very large deletion right after the context stays in one piece, above the
                    // limit. patch_apply finds such a patch by its two ends.
                    empty = false;
                } else if (diff_type == DELETE && patch.diffs.size() == 1 && patch.diffs.front().operation == EQUAL &&
                           len(diff_text) > 2 * patch_size) {
                    patch.length1 += len(diff_text);
                    start1 += len(diff_text);
                    empty = false;
                    patch.diffs.push_back(Diff{diff_type, diff_text});
                    bigpatch.diffs.erase(bigpatch.diffs.begin());
                } else {
                    // Takes just what still fits. The rest stays at the front of bigpatch for the
                    // next piece.
                    diff_text = head(diff_text, patch_size - patch.length1 - Patch_Margin);
                    patch.length1 += len(diff_text);
                    start1 += len(diff_text);
                    if (diff_type == EQUAL) {
                        patch.length2 += len(diff_text);
                        start2 += len(diff_text);
                    } else {
                        empty = false;
                    }
                    patch.diffs.push_back(Diff{diff_type, diff_text});
                    if (diff_text == bigpatch.diffs.front().text) {
                        bigpatch.diffs.erase(bigpatch.diffs.begin());
                    } else {
                        bigpatch.diffs.front().text = from(bigpatch.diffs.front().text, len(diff_text));
                    }
                }
            }
            // The next piece meets a text in which this one is already applied, so its context
            // comes from the new text. The context behind is still unchanged and comes from the
            // old text.
            precontext = last(diff_text2(patch.diffs), Patch_Margin);
            const std::wstring postcontext = head(diff_text1(bigpatch.diffs), Patch_Margin);
            if (!postcontext.empty()) {
                patch.length1 += len(postcontext);
                patch.length2 += len(postcontext);
                if (!patch.diffs.empty() && patch.diffs.back().operation == EQUAL) {
                    patch.diffs.back().text += postcontext;
                } else {
                    patch.diffs.push_back(Diff{EQUAL, postcontext});
                }
            }
            // A piece of equalities alone changes nothing and is left out, but its positions and
            // context have been carried on.
            if (!empty) {
                ++x;
                patches.insert(patches.begin() + x, patch);
            }
        }
    }
}

std::wstring DiffMatchPatch::Patch::to_string() const
{
    // Positions are written from 1 and a length of 1 is left out: start 20 gives "21,8" for length
    // 8, "21" for length 1 and "20,0" for length 0.
    auto coordinates = [](long start, long length) {
        if (length == 0) {
            return std::to_wstring(start) + L",0";
        }
        if (length == 1) {
            return std::to_wstring(start + 1);
        }
        return std::to_wstring(start + 1) + L"," + std::to_wstring(length);
    };
    std::wstring text = L"@@ -" + coordinates(start1, length1) + L" +" + coordinates(start2, length2) + L" @@\n";
    for (const Diff& diff : diffs) {
        text += diff.operation == INSERT ? L'+' : diff.operation == DELETE ? L'-' : L' ';
        text += percent_encode(diff.text) + L"\n";
    }
    return text;
}

std::wstring DiffMatchPatch::patch_toText(const Patches& patches) const
{
    std::wstring text;
    for (const Patch& patch : patches) {
        text += patch.to_string();
    }
    return text;
}

// Reads what patch_toText writes: a header line, then one line per piece with its sign in front.
// An empty text gives no patches; a bad header or sign throws std::invalid_argument, so no partial
// list is returned.
DiffMatchPatch::Patches DiffMatchPatch::patch_fromText(const std::wstring& text) const
{
    Patches patches;
    if (text.empty()) {
        return patches;
    }
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t i = 0;
    while (i < lines.size()) {
        Patch patch;
        if (!parse_header(lines[i], patch)) {
            throw std::invalid_argument("Invalid patch string");
        }
        ++i;
        while (i < lines.size()) {
            const std::wstring& line = lines[i];
            // The line break at the end of the text leaves an empty last line, which is skipped
            // here. In front of the first header an empty line is an error.
            if (line.empty()) {
                ++i;
                continue;
            }
            const wchar_t sign = line[0];
            // The next header ends this patch; i stays on it for the outer loop. A piece whose own
            // text begins with this character has its sign in front, so the two cannot be
            // confused.
            if (sign == L'@') {
                break;
            }
            const std::wstring body = percent_decode(line.substr(1));
            if (sign == L'+') {
                patch.diffs.push_back(Diff{INSERT, body});
            } else if (sign == L'-') {
                patch.diffs.push_back(Diff{DELETE, body});
            } else if (sign == L' ') {
                patch.diffs.push_back(Diff{EQUAL, body});
            } else {
                throw std::invalid_argument("Invalid patch mode");
            }
            ++i;
        }
        patches.push_back(patch);
    }
    return patches;
}

} // namespace ZYR
