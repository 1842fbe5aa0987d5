#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ZYR {

namespace Helpers {

// Texts: formatting, splitting, trimming and the fixed substitution.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same into text, in the room it already has: a text refreshed each frame allocates only
// when it grows.
void format_into(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void string_split(const char* text, char delimiter, std::vector<char*>& parts);
void clear_string_split(std::vector<char*>& parts);
std::string& trim(std::string& text);
std::string& ltrim(std::string& text);
std::string& rtrim(std::string& text);
char* trim(char* text);
char* ltrim(char* text);
char* rtrim(char* text);
std::string replace_all(std::string text, const std::string& from, const std::string& to);
void tolowercase(std::string& text);
bool contains(const char* text, const char* part);
bool contains_numbers(const char* text);
// Copies text into a caller's buffer of size characters, truncating; returns false when it did not fit.
bool copy_text(char* buffer, std::size_t size, const char* text);
// A fixed substitution of letters, digits and a few signs (and, for wide
// texts, blank and line ends); other characters stay. decode undoes encode.
void encode_string(std::string& text);
void decode_string(std::string& text);
void encode_string(std::wstring& text);
void decode_string(std::wstring& text);

} // namespace Helpers

} // namespace ZYR
