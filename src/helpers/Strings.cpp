/*
 * Formats, splits, trims, searches and substitutes text, for both std::string and plain character
 * buffers. The trimming functions and the substitution change their argument in place, while
 * replace_all works on its own copy. Pieces made by string_split are heap arrays that must go back
 * through clear_string_split. The encode and decode pairs share one routine and differ only in
 * which table is searched.
 */
#include "helpers/Strings.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ZYR {

std::string Helpers::format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // A va_list can be walked once only, so measuring uses a copy and the real print uses args.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

// Prints into a stack buffer first and copies the result, so short texts need no second formatting
// pass. An argument may not point into text, which is resized before the second pass reads it.
void Helpers::format_into(std::string& text, const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0) {
        text.clear();
    } else if (static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
}

// Empty pieces are dropped, so positions do not map to fields: "a,,b" gives two parts. The old
// parts are freed before text is read.
void Helpers::string_split(const char* text, char delimiter, std::vector<char*>& parts)
{
    clear_string_split(parts);
    if (text == nullptr) {
        return;
    }
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == delimiter || *p == '\0') {
            if (p > start) {
                const std::size_t length = static_cast<std::size_t>(p - start);
                char* part = new char[length + 1];
                std::memcpy(part, start, length);
                part[length] = '\0';
                parts.push_back(part);
            }
            if (*p == '\0') {
                break;
            }
            start = p + 1;
        }
    }
}

void Helpers::clear_string_split(std::vector<char*>& parts)
{
    for (char* part : parts) {
        delete[] part;
    }
    parts.clear();
}

namespace {
// Used by the std::string trims; the character-buffer trims use is_c_blank, which leaves vertical
// tabs and form feeds in place.
const char* const mWhiteSpace = " \t\n\v\f\r";
bool is_c_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
} // namespace

std::string& Helpers::ltrim(std::string& text)
{
    text.erase(0, text.find_first_not_of(mWhiteSpace));
    return text;
}

std::string& Helpers::rtrim(std::string& text)
{
    const std::string::size_type last = text.find_last_not_of(mWhiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& Helpers::trim(std::string& text)
{
    // Cutting the end first leaves fewer characters for ltrim to move.
    return ltrim(rtrim(text));
}

char* Helpers::ltrim(char* text)
{
    std::size_t skip = 0;
    while (text[skip] != '\0' && is_c_blank(text[skip])) {
        ++skip;
    }
    if (skip > 0) {
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    }
    return text;
}

char* Helpers::rtrim(char* text)
{
    std::size_t length = std::strlen(text);
    // The length test stops an all-blank text at the start of the buffer.
    while (length > 0 && is_c_blank(text[length - 1])) {
        text[--length] = '\0';
    }
    return text;
}

char* Helpers::trim(char* text)
{
    return ltrim(rtrim(text));
}

std::string Helpers::replace_all(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty()) {
        return text;
    }
    std::string::size_type position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Matches are taken left to right without overlap: "aaa" with "aa" replaced by "b" gives
        // "ba".
        position += to.size();
    }
    return text;
}

void Helpers::tolowercase(std::string& text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

bool Helpers::contains(const char* text, const char* part)
{
    return std::strstr(text, part) != nullptr;
}

bool Helpers::contains_numbers(const char* text)
{
    return std::strpbrk(text, "0123456789") != nullptr;
}

bool Helpers::copy_text(char* buffer, std::size_t size, const char* text)
{
    if (buffer == nullptr || size == 0) {
        return false;
    }
    const std::size_t length = text == nullptr ? 0 : std::strlen(text);
    // Keeps one character for the terminator: size 5 takes at most 4 characters of text.
    const std::size_t n = length < size ? length : size - 1;
    // Also keeps a null text, whose length counts as 0, away from memcpy.
    if (n > 0) {
        std::memcpy(buffer, text, n);
    }
    buffer[n] = '\0';
    return n == length;
}

namespace {

// Each pair holds one set of characters in two orders; files written with
// them can only be read with the same pairs.
const char mNarrowFirst[] = "ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz0123456789-_.,@+!";
// Position decides the pairing, so both tables must change together. Q and q are in neither and
// pass through unchanged.
const char mNarrowSecond[] = "yTtYFLJCpnDwB_z13@iVmcl9N8+vkAuXf5hgEKedW7M.6HZjo-aUr,sGRbS0O24!xIP";
const wchar_t mWideFirst[] = L"ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz0123456789-_.,@+! \r\n";
const wchar_t mWideSecond[] = L" eph8Y4A!cmX.tK6b\rFkRwnLMBEg5H\nOjT1foVav+2UrxISZPs_7z-0C@G3NdJDylW,i9u";

template <typename Text, typename Char, std::size_t N>
void substitute(Text& text, const Char (&from)[N], const Char (&to)[N])
{
    for (auto& c : text) {
        for (std::size_t j = 0; j + 1 < N; ++j) {
            if (c == from[j]) {
                c = to[j];
                // One replacement per character; going on could replace the new character again.
                break;
            }
        }
    }
}

} // namespace

// Searches the second table and writes from the first; decode_string does the reverse. Swapping
// the two would make existing files unreadable.
void Helpers::encode_string(std::string& text)
{
    substitute(text, mNarrowSecond, mNarrowFirst);
}
void Helpers::decode_string(std::string& text)
{
    substitute(text, mNarrowFirst, mNarrowSecond);
}
void Helpers::encode_string(std::wstring& text)
{
    substitute(text, mWideSecond, mWideFirst);
}
void Helpers::decode_string(std::wstring& text)
{
    substitute(text, mWideFirst, mWideSecond);
}

} // namespace ZYR
