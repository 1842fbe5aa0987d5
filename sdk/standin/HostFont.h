#pragma once
#include <string>
#include <vector>

namespace zyr_standin {

// The host's basic font as the stand-in draws it: one fixed-width glyph per
// character of a UTF-8 text, lines broken at words to a wrap width.
class HostFont
{
public:
    static constexpr int CHAR_WIDTH = 7;
    static constexpr int LINE_HEIGHT = 12;
    // Rows of a cell above the baseline.
    static constexpr int ASCENT = 9;

    // The characters of at most max_bytes bytes of the text; a byte that starts
    // no valid sequence counts as one replacement character.
    static std::vector<char32_t> decode(const char* text, size_t max_bytes);
    // As decode, into out (emptied first).
    static void decode_into(const char* text, size_t max_bytes, std::vector<char32_t>& out);
    static float measure(const char* text, size_t max_bytes);
    // The lines the host shows: breaks at '\n' and, with a wrap width above 0,
    // before a word that would pass it (a word longer than a line is cut).
    static std::vector<std::vector<char32_t>> lines(const std::vector<char32_t>& text, int wrap_width);
    // As lines, into the first lines of out (the rest are left for reuse); answers their count.
    static size_t lines_into(const std::vector<char32_t>& text, int wrap_width,
                             std::vector<std::vector<char32_t>>& out);

    // The columns of a character's cell that hold ink; false for a blank glyph.
    static bool ink_columns(char32_t code, int* first, int* last);
    // The rows of a character's cell that hold ink, counted from its top; false for a blank glyph.
    static bool ink_rows(char32_t code, int* first, int* last);

    // Draws into the current GL context with the lower left of the first line at
    // (x, y); the GL state is left as it was.
    static void draw(const float* rgb, int x, int y, const char* text, int wrap_width);
    // Forgets the glyph texture, for a new GL context.
    static void forget_texture();
};

} // namespace zyr_standin
