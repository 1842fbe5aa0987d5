#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/Json.h"

#include "installer/DiffMatchPatch.h"
#include "installer/Utf8.h"
#include "TempDir.h"

namespace ZYR {
namespace {

std::wstring wide(const std::string& text)
{
    std::wstring out;
    Utf8::decode(text, out, true);
    return out;
}

std::string narrow(const std::wstring& text)
{
    return Utf8::encode(text);
}

std::wstring applied(const std::wstring& patch_text, const std::wstring& target, std::vector<bool>& flags)
{
    DiffMatchPatch dmp;
    return dmp.patch_apply(dmp.patch_fromText(patch_text), target, flags);
}

// Texts of lines of words with the odd tab, CRLF and non-ASCII character.
class TextMaker
{
public:
    explicit TextMaker(unsigned seed)
        : random(seed)
    {
    }
    std::wstring word()
    {
        static const wchar_t* mWords[] = {L"throttle",  L"mixture", L"P",    L"acf/_name", L"=",          L"0.25",
                                          L"--",        L"if",      L"then", L"end",       L"\t",         L"caf\u00e9",
                                          L"\u00fcber", L"x",       L"(",    L")",         L"sim/flight", L"\u2014",
                                          L"100",       L"%",       L"+",    L"#"};
        return mWords[pick(sizeof(mWords) / sizeof(mWords[0]))];
    }
    std::wstring line()
    {
        std::wstring text;
        const std::size_t words = 1 + pick(8);
        for (std::size_t i = 0; i < words; ++i) {
            text += (i ? L" " : L"") + word();
        }
        return text + (pick(10) == 0 ? L"\r\n" : L"\n");
    }
    std::wstring text(std::size_t lines)
    {
        std::wstring out;
        for (std::size_t i = 0; i < lines; ++i) {
            out += line();
        }
        return out;
    }
    // A few edits of whole lines, words and characters.
    std::wstring mutate(std::wstring text, std::size_t edits)
    {
        for (std::size_t e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = pick(text.size());
            switch (pick(5)) {
                case 0:
                    text.insert(at, line());
                    break;
                case 1:
                    text.erase(at, 1 + pick(12));
                    break;
                case 2:
                    text.insert(at, word());
                    break;
                case 3:
                    text[at] = L'Z';
                    break;
                default: {
                    const std::size_t end = text.find(L'\n', at);
                    text.erase(at, end == std::wstring::npos ? std::wstring::npos : end - at + 1);
                }
            }
        }
        return text;
    }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

private:
    std::mt19937 random;
};

TEST(DiffMatchPatchTest, AgreesWithTheReferenceOnFuzzedAndShiftedTexts)
{
    struct Case {
        std::wstring old_text;
        std::wstring new_text;
        std::wstring target;
        std::wstring ours;
    };
    std::vector<Case> cases;
    TextMaker maker(20240611);
    DiffMatchPatch dmp;
    for (int i = 0; i < 400; ++i) {
        Case c;
        c.old_text = maker.text(2 + maker.pick(40));
        c.new_text = maker.mutate(c.old_text, 1 + maker.pick(6));
        switch (i % 4) {
            case 0: // the text the patch was made from
                c.target = c.old_text;
                break;
            case 1: // shifted by lines added in front
                c.target = maker.text(1 + maker.pick(5)) + c.old_text;
                break;
            case 2: // the aircraft's file drifted a little
                c.target = maker.mutate(c.old_text, 1 + maker.pick(3));
                break;
            default: // something else entirely
                c.target = maker.text(3 + maker.pick(20));
        }
        c.ours = dmp.patch_toText(dmp.patch_make(c.old_text, c.new_text));
        cases.push_back(c);
    }
    // The patch text format itself: empty, unicode and long lines.
    cases.push_back({L"", L"abc", L"", L""});
    cases.push_back({L"abc", L"", L"xxabcxx", L""});
    cases.push_back({std::wstring(300, L'a') + L"mid" + std::wstring(300, L'b'),
                     std::wstring(300, L'a') + L"MID" + std::wstring(300, L'b'),
                     std::wstring(290, L'a') + L"mid" + std::wstring(310, L'b'), L""});
    cases.back().ours = dmp.patch_toText(dmp.patch_make(cases.back().old_text, cases.back().new_text));
    cases[cases.size() - 3].ours = dmp.patch_toText(dmp.patch_make(L"", L"abc"));
    cases[cases.size() - 2].ours = dmp.patch_toText(dmp.patch_make(L"abc", L""));

    nlohmann::json input = nlohmann::json::array();
    for (const Case& c : cases) {
        input.push_back({{"old", narrow(c.old_text)},
                         {"new", narrow(c.new_text)},
                         {"target", narrow(c.target)},
                         {"ours", narrow(c.ours)}});
    }
    ZYRTest::TempDir folder;
    const std::string in_path = folder.path() + "/cases.json";
    const std::string out_path = folder.path() + "/answers.json";
    std::ofstream(in_path) << input.dump();
    const std::string command =
        "/usr/bin/python3 '" ZYR_SOURCE_DIR "/tests/installer/dmp_oracle.py' '" + in_path + "' '" + out_path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "needs Debian's python3-diff-match-patch";
    std::ifstream answers_file(out_path);
    const nlohmann::json answers = nlohmann::json::parse(answers_file);
    ASSERT_EQ(answers.size(), cases.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const nlohmann::json& answer = answers[i];
        SCOPED_TRACE("case " + std::to_string(i) + "\n" + narrow(c.ours));
        EXPECT_EQ(narrow(c.ours), answer["patch"].get<std::string>());
        for (const auto& side : {std::make_pair(wide(answer["patch"].get<std::string>()), "theirs_applied"),
                                 std::make_pair(c.ours, "ours_applied")}) {
            std::vector<bool> flags;
            const std::wstring result = applied(side.first, c.target, flags);
            EXPECT_EQ(narrow(result), answer[side.second]["text"].get<std::string>()) << side.second;
            EXPECT_EQ(flags, answer[side.second]["flags"].get<std::vector<bool>>()) << side.second;
        }
        if (i % 4 == 0) {
            std::vector<bool> flags;
            EXPECT_EQ(applied(c.ours, c.target, flags), c.new_text);
        }
    }
}

TEST(DiffMatchPatchTest, PatchTextFormat)
{
    DiffMatchPatch dmp;
    const struct {
        const wchar_t* text;
        long start1, length1, start2, length2;
        std::size_t diffs;
    } cases[] = {
        {L"@@ -21,18 +22,17 @@\n jump\n-s\n+ed\n  over \n-the\n+a\n %0Alaz\n", 20, 18, 21, 17, 7},
        {L"@@ -1 +1 @@\n-a\n+b\n", 0, 1, 0, 1, 2},
        {L"@@ -0,0 +1,3 @@\n+abc\n", 0, 0, 0, 3, 1},
        {L"@@ -3,0 +4,2 @@\n+%C3%A9%E2%80%94 +!~*'();/?:@&=$,#\n", 3, 0, 3, 2, 1},
    };
    for (const auto& c : cases) {
        const DiffMatchPatch::Patches patches = dmp.patch_fromText(c.text);
        ASSERT_EQ(patches.size(), 1u) << narrow(c.text);
        EXPECT_EQ(patches[0].start1, c.start1);
        EXPECT_EQ(patches[0].length1, c.length1);
        EXPECT_EQ(patches[0].start2, c.start2);
        EXPECT_EQ(patches[0].length2, c.length2);
        EXPECT_EQ(patches[0].diffs.size(), c.diffs);
        EXPECT_EQ(dmp.patch_toText(patches), c.text);
    }
    EXPECT_EQ(dmp.patch_fromText(L"@@ -3,0 +4,2 @@\n+%C3%A9%E2%80%94\n")[0].diffs[0].text, L"\u00e9\u2014");
    for (const wchar_t* bad : {L"Bad\nPatch\n", L"@@ -1 +1 @@\n?x\n", L"@@ -a +1 @@\n", L"@@ -1 +1 @@ x\n"}) {
        EXPECT_THROW(dmp.patch_fromText(bad), std::invalid_argument) << narrow(bad);
    }
    EXPECT_TRUE(dmp.patch_fromText(L"").empty());
}

TEST(DiffMatchPatchTest, FuzzyApplyPlacesOrSkipsEachPatch)
{
    DiffMatchPatch dmp;
    const std::wstring old_text = L"The quick brown fox jumps over the lazy dog.";
    const std::wstring new_text = L"That quick brown fox jumped over a lazy dog.";
    const DiffMatchPatch::Patches patches = dmp.patch_make(old_text, new_text);
    const struct {
        std::wstring target;
        std::wstring expected;
        std::vector<bool> flags;
    } cases[] = {
        {old_text, new_text, {true, true}},
        {L"The quick red rabbit jumps over the tired tiger.",
         L"That quick red rabbit jumped over a tired tiger.",
         {true, true}},
        {L"I am the very model of a modern major general.",
         L"I am the very model of a modern major general.",
         {false, false}},
        {L"", L"", {false, false}},
    };
    for (const auto& c : cases) {
        std::vector<bool> flags;
        EXPECT_EQ(dmp.patch_apply(patches, c.target, flags), c.expected);
        EXPECT_EQ(flags, c.flags);
    }
}

} // namespace
} // namespace ZYR
