/*
 * Decodes, measures, wraps and draws text in a fixed-width bitmap font whose glyphs come from
 * HostFont.inc. In draw(), bytes become characters in decode_into(), characters become lines in
 * lines_into(), and each glyph becomes a textured quad cut from one atlas. The atlas is built at
 * the first draw and its name is kept in mTexture until forget_texture(). Only drawing needs a
 * current GL context; decoding, measuring, wrapping and the ink queries work without one.
 */
#include "HostFont.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace zyr_standin {

namespace {

#include "HostFont.inc"

// Measuring and the pen use the constants of HostFont, the quads those of the generated font.
// These checks keep the two from drifting apart.
static_assert(HOST_FONT_BASELINE == HostFont::ASCENT, "the baseline of the generated font");
static_assert(HOST_FONT_WIDTH == HostFont::CHAR_WIDTH, "the cell width of the generated font");

constexpr int GLYPHS = static_cast<int>(sizeof HOST_FONT_GLYPHS / sizeof HOST_FONT_GLYPHS[0]);
constexpr int ATLAS_COLUMNS = 32;
constexpr int ATLAS_WIDTH = 256;  // 32 cells of 8 pixels
constexpr int ATLAS_HEIGHT = 128; // 8 rows of 16 pixels

// Zero means not made yet; glGenTextures does not hand out that name.
GLuint mTexture = 0;

// Finds a character's place in the glyph table. An ASCII code missing from the font holds -1 and
// goes on to the map, then to the replacement glyph. The font must contain that glyph, or at()
// throws.
int glyph_index(char32_t code)
{
    // Most of what a plug-in draws is ASCII: a table for it, asked per glyph per frame.
    static const std::array<int, 128> mAscii = [] {
        std::array<int, 128> index{};
        index.fill(-1);
        for (int i = 0; i < GLYPHS; ++i) {
            if (HOST_FONT_GLYPHS[i].code < 128) {
                index[HOST_FONT_GLYPHS[i].code] = i;
            }
        }
        return index;
    }();
    if (code < 128 && mAscii[code] >= 0) {
        return mAscii[code];
    }
    static const std::map<char32_t, int> mIndex = [] {
        std::map<char32_t, int> index;
        for (int i = 0; i < GLYPHS; ++i) {
            index[HOST_FONT_GLYPHS[i].code] = i;
        }
        return index;
    }();
    auto found = mIndex.find(code);
    if (found != mIndex.end()) {
        return found->second;
    }
    return mIndex.at(HOST_FONT_REPLACEMENT);
}

// Unpacks all glyphs into one alpha texture. It is called from draw() between its push and pop of
// the GL attributes, so the caller's texture binding comes back afterwards.
void make_texture()
{
    static_assert(GLYPHS <= ATLAS_COLUMNS * (ATLAS_HEIGHT / 16), "the glyphs must fit the atlas");
    std::vector<unsigned char> alpha(static_cast<size_t>(ATLAS_WIDTH) * ATLAS_HEIGHT, 0);
    for (int i = 0; i < GLYPHS; ++i) {
        const char* coverage = HOST_FONT_GLYPHS[i].coverage;
        // Glyphs fill the atlas row by row: number 35 is in column 3 of row 1, so its cell starts
        // at x = 24, y = 16.
        const int cx = (i % ATLAS_COLUMNS) * 8;
        const int cy = (i / ATLAS_COLUMNS) * 16;
        for (int row = 0; row < HOST_FONT_HEIGHT; ++row) {
            for (int col = 0; col < HOST_FONT_WIDTH; ++col) {
                const char digit = coverage[row * HOST_FONT_WIDTH + col];
                // Each pixel is one lower-case hex digit. Times 17 it spans the whole byte: '0'
                // gives 0, '8' gives 136 and 'f' gives 255.
                const int value = digit <= '9' ? digit - '0' : digit - 'a' + 10;
                alpha[static_cast<size_t>(cy + row) * ATLAS_WIDTH + static_cast<size_t>(cx + col)] =
                    static_cast<unsigned char>(value * 17);
            }
        }
    }
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The default minifying filter needs mipmaps, and there are none. Nearest also keeps the
    // pixels of neighbouring cells from bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, ATLAS_WIDTH, ATLAS_HEIGHT, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
}

} // namespace

std::vector<char32_t> HostFont::decode(const char* text, size_t max_bytes)
{
    std::vector<char32_t> out;
    decode_into(text, max_bytes, out);
    return out;
}

// Reads UTF-8 up to a zero byte or max_bytes, whichever comes first. Malformed input never fails;
// it yields replacement characters.
void HostFont::decode_into(const char* text, size_t max_bytes, std::vector<char32_t>& out)
{
    out.clear();
    if (text == nullptr) {
        return;
    }
    const size_t n = strnlen(text, max_bytes);
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        const int extra = lead < 0x80 ? 0
            : (lead & 0xE0) == 0xC0   ? 1
            : (lead & 0xF0) == 0xE0   ? 2
            : (lead & 0xF8) == 0xF0   ? 3
                                      : -1;
        // The lead byte keeps its payload bits and each following byte adds six. C3 A9 gives 3,
        // then 3 * 64 + 41 = 233.
        char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text is invalid too, and checking this first keeps
        // the loop inside the text.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = s[i + static_cast<size_t>(k)];
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Over-long forms and surrogates are not characters either.
        static const char32_t mLeast[] = {0, 0x80, 0x800, 0x10000};
        // The least value is looked up by the number of extra bytes: C0 80 decodes to 0, below
        // 0x80, and is refused.
        if (valid && extra > 0 && (code < mLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) {
            valid = false;
        }
        if (!valid) {
            out.push_back(HOST_FONT_REPLACEMENT);
            // Skips just the one bad byte, so a good character right after it is still read.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Gives the width of the text on a single line; a line break counts as one more character.
float HostFont::measure(const char* text, size_t max_bytes)
{
    return static_cast<float>(decode(text, max_bytes).size() * CHAR_WIDTH);
}

std::vector<std::vector<char32_t>> HostFont::lines(const std::vector<char32_t>& text, int wrap_width)
{
    std::vector<std::vector<char32_t>> out;
    out.resize(lines_into(text, wrap_width, out));
    return out;
}

// Splits text at line breaks and, if wrap_width is positive, at that width. Returns how many lines
// are valid; out may hold more, left from an earlier text. Empty text gives one empty line.
size_t HostFont::lines_into(const std::vector<char32_t>& text, int wrap_width, std::vector<std::vector<char32_t>>& out)
{
    // The first `used` lines are this text's; those after keep their room for the next text.
    size_t used = 0;
    auto new_line = [&] {
        if (used == out.size()) {
            out.emplace_back();
        }
        out[used++].clear();
    };
    // Looked up at each use, because new_line() may reallocate the outer vector and leave a kept
    // reference dangling.
    auto back = [&]() -> std::vector<char32_t>& { return out[used - 1]; };
    new_line();
    // Zero stands for no limit, so a positive width narrower than one character is raised to 1.
    const size_t per_line = wrap_width > 0 ? std::max<size_t>(1, static_cast<size_t>(wrap_width / CHAR_WIDTH)) : 0;
    bool wrapped = false; // the current line began at a break the width made
    auto next_line = [&](bool by_width) {
        // Blanks at the end of a line go only when the width made the break; before a line break
        // in the text they stay.
        while (by_width && !back().empty() && back().back() == U' ') {
            back().pop_back();
        }
        new_line();
        wrapped = by_width;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            next_line(false);
            ++i;
            continue;
        }
        if (text[i] == U' ') {
            // Blanks at a break the width made are not shown on the next line.
            if (!(wrapped && back().empty())) {
                // A blank that no longer fits makes the break and is itself dropped.
                if (per_line > 0 && back().size() >= per_line) {
                    next_line(true);
                } else {
                    back().push_back(U' ');
                }
            }
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') {
            ++end;
        }
        // Moves a whole word down if it does not fit. With 10 per line, "hello " has 6 and "world"
        // needs 5, so the lines become "hello" and "world".
        if (per_line > 0 && !back().empty() && back().size() + (end - i) > per_line) {
            next_line(true);
        }
        for (; i < end; ++i) {
            // A word longer than a line is cut: with 3 per line, "abcdefgh" gives "abc", "def" and
            // "gh".
            if (per_line > 0 && back().size() >= per_line) {
                next_line(true);
            }
            back().push_back(text[i]);
        }
    }
    return used;
}

void HostFont::draw(const float* rgb, int x, int y, const char* text, int wrap_width)
{
    // Drawn every frame: the text's characters and lines go into room kept from the last one.
    static std::vector<char32_t> characters;
    static std::vector<std::vector<char32_t>> all;
    decode_into(text, std::strlen(text), characters);
    const size_t line_count = lines_into(characters, wrap_width, all);
    // Saves what is changed below, including the caller's colour and texture binding. The
    // glPopAttrib at the end must be reached to match it.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_FOG);
    // Has to happen before glBegin, since textures cannot be made or bound between glBegin and
    // glEnd.
    if (mTexture == 0) {
        make_texture();
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without a colour the text takes the caller's current one.
    if (rgb != nullptr) {
        glColor4f(rgb[0], rgb[1], rgb[2], 1.0f);
    }
    glBegin(GL_QUADS);
    int line_y = y;
    for (size_t n = 0; n < line_count; ++n) {
        const auto& line = all[n];
        int pen = x;
        for (char32_t c : line) {
            if (c != U' ') {
                const int i = glyph_index(c);
                // Glyph 35 starts at u = 24 / 256 = 0.09375 and v = 16 / 128 = 0.125.
                const float u0 = static_cast<float>((i % ATLAS_COLUMNS) * 8) / ATLAS_WIDTH;
                const float v0 = static_cast<float>((i / ATLAS_COLUMNS) * 16) / ATLAS_HEIGHT;
                const float u1 = u0 + static_cast<float>(HOST_FONT_WIDTH) / ATLAS_WIDTH;
                const float v1 = v0 + static_cast<float>(HOST_FONT_HEIGHT) / ATLAS_HEIGHT;
                // y is the baseline, with y growing upwards. Row 0 of a glyph is its top, so v0
                // goes with the upper edge.
                const int top = line_y + HOST_FONT_BASELINE;
                const int bottom = top - HOST_FONT_HEIGHT;
                glTexCoord2f(u0, v0);
                glVertex2i(pen, top);
                glTexCoord2f(u1, v0);
                glVertex2i(pen + HOST_FONT_WIDTH, top);
                glTexCoord2f(u1, v1);
                glVertex2i(pen + HOST_FONT_WIDTH, bottom);
                glTexCoord2f(u0, v1);
                glVertex2i(pen, bottom);
            }
            pen += CHAR_WIDTH;
        }
        line_y -= LINE_HEIGHT;
    }
    glEnd();
    glPopAttrib();
}

namespace {

// The first and last column and row of a glyph's cell that hold ink; false for a blank glyph.
bool ink_box(char32_t code, int* first_col, int* last_col, int* first_row, int* last_row)
{
    const char* coverage = HOST_FONT_GLYPHS[glyph_index(code)].coverage;
    *first_col = HOST_FONT_WIDTH;
    *first_row = HOST_FONT_HEIGHT;
    *last_col = -1;
    *last_row = -1;
    // The box starts inside out, so the first ink pixel sets all four limits. A blank glyph leaves
    // the last column at -1, and its outputs are then no usable range.
    for (int row = 0; row < HOST_FONT_HEIGHT; ++row) {
        for (int col = 0; col < HOST_FONT_WIDTH; ++col) {
            // Faint edge pixels are not ink a reader sees.
            if (coverage[row * HOST_FONT_WIDTH + col] > '3') {
                *first_col = std::min(*first_col, col);
                *last_col = std::max(*last_col, col);
                *first_row = std::min(*first_row, row);
                *last_row = std::max(*last_row, row);
            }
        }
    }
    return *last_col >= 0;
}

} // namespace

bool HostFont::ink_columns(char32_t code, int* first, int* last)
{
    int rows[2];
    return ink_box(code, first, last, &rows[0], &rows[1]);
}

// Rows count downwards from the top of the cell, unlike the screen's y.
bool HostFont::ink_rows(char32_t code, int* first, int* last)
{
    int columns[2];
    return ink_box(code, &columns[0], &columns[1], first, last);
}

// Only drops the name, without deleting the texture, which goes with the context in
// GLContext::destroy. The next draw() then builds a new atlas.
void HostFont::forget_texture()
{
    mTexture = 0;
}

} // namespace zyr_standin
