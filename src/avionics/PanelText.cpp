/*
 * Formats numbers into a fixed buffer and skips the formatting while format, kind and number bits
 * repeat. Each overload returns that same buffer, so a returned text is valid only until the next
 * call changes it.
 */
#include "avionics/PanelText.h"

#include <cstdio>
#include <cstring>

namespace ZYR {

namespace {

enum Kind : int {
    NONE = 0,
    ONE_DOUBLE = 1,
    TWO_DOUBLES = 2,
    ONE_INT = 3
};

bool same_bits(double a, double b)
{
    // Bits rather than ==: a repeated NaN counts as unchanged, while 0.0 and -0.0, which print
    // differently, do not.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Formats are compared by address, so pass string literals, not a buffer that is rewritten.
bool PanelText::changed(const char* format, int kind, double first, double second)
{
    // The same format and the same bits of the numbers: the text made last time stands.
    if (format == mFormat && kind == mKind && same_bits(first, mFirst) && same_bits(second, mSecond)) {
        return false;
    }
    mFormat = format;
    mKind = kind;
    mFirst = first;
    mSecond = second;
    return true;
}

const char* PanelText::of(const char* format, double value)
{
    if (changed(format, ONE_DOUBLE, value, 0.0)) {
        std::snprintf(mText, sizeof mText, format, value);
    }
    return mText;
}

const char* PanelText::of(const char* format, double first, double second)
{
    if (changed(format, TWO_DOUBLES, first, second)) {
        std::snprintf(mText, sizeof mText, format, first, second);
    }
    return mText;
}

const char* PanelText::of(const char* format, int value)
{
    if (changed(format, ONE_INT, value, 0.0)) {
        std::snprintf(mText, sizeof mText, format, value);
    }
    return mText;
}

} // namespace ZYR
