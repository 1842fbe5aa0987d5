#include <gtest/gtest.h>

#include <string>

#include "installer/GapText.h"

namespace ZYR {
namespace {

// Edits anywhere, forwards and backwards, agree with the same edits on a plain string,
// and searches find occurrences before, across and after the gap.
TEST(GapTextTest, EditsAndSearchesAgreeWithAPlainString)
{
    const struct {
        long position;
        long count;
        std::wstring with;
    } edits[] = {{3, 2, L"XY"}, {10, 0, L"abcabc"}, {1, 0, L""},      {40, 5, L"tail"},
                 {0, 1, L"ab"}, {12, 4, L""},       {200, 0, L"end"}, {7, 3, std::wstring(700, L'z')},
                 {5, -4, L"c"}};
    std::wstring plain = L"0123456789abcdefghijklmnopqrstuvwxyz0123456789";
    GapText text(plain);
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.position);
        const long position = std::min(edit.position, static_cast<long>(plain.size()));
        const long count = std::max(0L, std::min(edit.count, static_cast<long>(plain.size()) - position));
        plain.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(count), edit.with);
        text.replace(edit.position, edit.count, edit.with);
        ASSERT_EQ(text.str(), plain) << edit.position;
        EXPECT_EQ(text.size(), static_cast<long>(plain.size()));
        const long from = std::max(0L, position - 3);
        EXPECT_EQ(text.slice(position - 3, position + 4), plain.substr(from, position + 4 - from));
        for (const std::wstring pattern :
             {L"ab", L"cab", L"zc", L"89", L"0", L"", L"nowhere", L"abcdefgh", L"zzzz", L"bcabcd", L"6789end"}) {
            EXPECT_EQ(text.find(pattern), static_cast<long>(plain.find(pattern))) << pattern.c_str();
            EXPECT_EQ(text.rfind(pattern), static_cast<long>(plain.rfind(pattern))) << pattern.c_str();
        }
    }
    EXPECT_EQ(std::wstring(text.contiguous()), plain);
    EXPECT_EQ(text.str(), plain);
}

} // namespace
} // namespace ZYR
