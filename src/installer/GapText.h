#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ZYR {

// A wide text edited in place through a gap at the last edit, so that edits
// in ascending order of position cost what they change, not the whole text.
class GapText
{
public:
    explicit GapText(const std::wstring& text);

    long size() const;
    // The characters from..to, clamped to the text.
    std::wstring slice(long from, long to) const;
    // Replaces count characters at position with the given text.
    void replace(long position, long count, std::wstring_view with);
    // First and last occurrence of pattern, or -1.
    long find(const std::wstring& pattern) const;
    long rfind(const std::wstring& pattern) const;
    // The whole text in one piece; moves the gap to the end.
    std::wstring_view contiguous();
    std::wstring str() const;

private:
    void move_gap(std::size_t position);
    void reserve_gap(std::size_t count);
    // An occurrence that spans the gap, the first or the last; -1 when none.
    long find_across(const std::wstring& pattern, bool last) const;
    std::size_t gap_size() const { return mGapEnd - mGapBegin; }
    std::wstring_view before() const;
    std::wstring_view after() const;

    std::wstring mBuffer;
    std::size_t mGapBegin;
    std::size_t mGapEnd;
};

} // namespace ZYR
