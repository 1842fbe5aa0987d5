#include "installer/GapText.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace ZYR {

namespace {

// Searches skip ahead (Horspool, the skips keyed by the low byte of a
// character, the smallest skip kept where two share one): the patch maker looks
// for its context in the whole text once per patch.
std::size_t search_first(std::wstring_view text, const std::wstring& pattern)
{
    const std::size_t m = pattern.size();
    if (m == 0) {
        return 0;
    }
    if (m > text.size()) {
        return std::wstring_view::npos;
    }
    std::size_t skip[256];
    std::fill(std::begin(skip), std::end(skip), m);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        skip[static_cast<unsigned char>(pattern[i])] = m - 1 - i;
    }
    for (std::size_t at = 0; at + m <= text.size();) {
        const wchar_t last = text[at + m - 1];
        if (last == pattern[m - 1] && std::wmemcmp(text.data() + at, pattern.data(), m - 1) == 0) {
            return at;
        }
        at += skip[static_cast<unsigned char>(last)];
    }
    return std::wstring_view::npos;
}

std::size_t search_last(std::wstring_view text, const std::wstring& pattern)
{
    const std::size_t m = pattern.size();
    if (m == 0) {
        return text.size();
    }
    if (m > text.size()) {
        return std::wstring_view::npos;
    }
    std::size_t skip[256];
    std::fill(std::begin(skip), std::end(skip), m);
    for (std::size_t i = m - 1; i > 0; --i) {
        skip[static_cast<unsigned char>(pattern[i])] = i;
    }
    for (std::size_t at = text.size() - m;;) {
        const wchar_t first = text[at];
        if (first == pattern[0] && std::wmemcmp(text.data() + at + 1, pattern.data() + 1, m - 1) == 0) {
            return at;
        }
        const std::size_t step = skip[static_cast<unsigned char>(first)];
        if (at < step) {
            return std::wstring_view::npos;
        }
        at -= step;
    }
}

} // namespace

GapText::GapText(const std::wstring& text)
    : mBuffer(text)
    , mGapBegin(text.size())
    , mGapEnd(text.size())
{
}

long GapText::size() const
{
    return static_cast<long>(mBuffer.size() - gap_size());
}

std::wstring_view GapText::before() const
{
    return std::wstring_view(mBuffer.data(), mGapBegin);
}

std::wstring_view GapText::after() const
{
    return std::wstring_view(mBuffer.data() + mGapEnd, mBuffer.size() - mGapEnd);
}

std::wstring GapText::slice(long from, long to) const
{
    from = std::max(0L, std::min(from, size()));
    to = std::max(from, std::min(to, size()));
    const auto begin = static_cast<std::size_t>(from);
    const auto end = static_cast<std::size_t>(to);
    std::wstring out;
    out.reserve(end - begin);
    if (begin < mGapBegin) {
        out.append(before().substr(begin, std::min(end, mGapBegin) - begin));
    }
    if (end > mGapBegin) {
        const std::size_t start = std::max(begin, mGapBegin) - mGapBegin;
        out.append(after().substr(start, end - mGapBegin - start));
    }
    return out;
}

void GapText::move_gap(std::size_t position)
{
    if (position < mGapBegin) {
        const std::size_t count = mGapBegin - position;
        std::copy_backward(mBuffer.begin() + static_cast<long>(position),
                           mBuffer.begin() + static_cast<long>(mGapBegin),
                           mBuffer.begin() + static_cast<long>(mGapEnd));
        mGapBegin -= count;
        mGapEnd -= count;
    } else if (position > mGapBegin) {
        const std::size_t count = position - mGapBegin;
        std::copy(mBuffer.begin() + static_cast<long>(mGapEnd), mBuffer.begin() + static_cast<long>(mGapEnd + count),
                  mBuffer.begin() + static_cast<long>(mGapBegin));
        mGapBegin += count;
        mGapEnd += count;
    }
}

void GapText::reserve_gap(std::size_t count)
{
    if (gap_size() >= count) {
        return;
    }
    // Grows by a share of the text, so that many small inserts copy it rarely.
    const std::size_t grow = std::max(count - gap_size(), mBuffer.size() / 8 + 256);
    mBuffer.insert(mGapEnd, grow, L'\0');
    mGapEnd += grow;
}

void GapText::replace(long position, long count, std::wstring_view with)
{
    position = std::max(0L, std::min(position, size()));
    count = std::max(0L, std::min(count, size() - position));
    move_gap(static_cast<std::size_t>(position));
    mGapEnd += static_cast<std::size_t>(count);
    reserve_gap(with.size());
    std::copy(with.begin(), with.end(), mBuffer.begin() + static_cast<long>(mGapBegin));
    mGapBegin += with.size();
}

long GapText::find_across(const std::wstring& pattern, bool last) const
{
    if (pattern.size() <= 1) {
        return -1;
    }
    // Occurrences that span the gap start in the last pattern.size() - 1 characters before it.
    const std::size_t start = mGapBegin - std::min(mGapBegin, pattern.size() - 1);
    const std::wstring across = slice(static_cast<long>(start), static_cast<long>(mGapBegin + pattern.size() - 1));
    const std::size_t at = last ? across.rfind(pattern) : across.find(pattern);
    return at == std::wstring::npos ? -1 : static_cast<long>(start + at);
}

long GapText::find(const std::wstring& pattern) const
{
    const std::size_t in_before = search_first(before(), pattern);
    if (in_before != std::wstring_view::npos) {
        return static_cast<long>(in_before);
    }
    const long in_across = find_across(pattern, false);
    if (in_across != -1) {
        return in_across;
    }
    const std::size_t in_after = search_first(after(), pattern);
    return in_after == std::wstring_view::npos ? -1 : static_cast<long>(mGapBegin + in_after);
}

long GapText::rfind(const std::wstring& pattern) const
{
    const std::size_t in_after = search_last(after(), pattern);
    if (in_after != std::wstring_view::npos) {
        return static_cast<long>(mGapBegin + in_after);
    }
    const long in_across = find_across(pattern, true);
    if (in_across != -1) {
        return in_across;
    }
    const std::size_t in_before = search_last(before(), pattern);
    return in_before == std::wstring_view::npos ? -1 : static_cast<long>(in_before);
}

std::wstring_view GapText::contiguous()
{
    move_gap(mBuffer.size() - gap_size());
    return before();
}

std::wstring GapText::str() const
{
    std::wstring out(before());
    out.append(after());
    return out;
}

} // namespace ZYR
