/*
 * Draws word-wrapped text in four faces that share one atlas image, and measures text in the same
 * faces. The constructor caches the atlas and gives each face its character widths. Both drawing
 * and measuring first pass the text through the glyph fallback, then look up the face. A face
 * remembers the scale of its last write, so measuring depends on what was drawn before.
 */
#include "host/GLFont.h"

#include <string>

#include "host/GlyphFallback.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/ISimFilesAdapter.h"
#include "host/PieceBatch.h"

namespace ZYR {

namespace {

// Widths in atlas pixels by group of characters; the atlas is drawn to match.
const std::pair<unsigned, const char*> mWidthsA[] = {{1, "l|"},
                                                     {2, "!',.;I"},
                                                     {3, ":]`ij"},
                                                     {4, "\"()-1[rt{}"},
                                                     {5, "*/\\^f"},
                                                     {6, "359<=>?BEFJL_acdeghknqsuvxyz"},
                                                     {7, "$+024678DHKNPRSTUZbop"},
                                                     {8, "#&ACGOQVXY"},
                                                     {9, "%Mw"},
                                                     {10, "m"},
                                                     {11, "@W"}};
// Each character should appear in one group only, as the groups are applied in turn to the same
// face. These widths serve the two normal faces, the table above the two small ones.
const std::pair<unsigned, const char*> mWidthsB[] = {{2, "'"},
                                                     {3, ",.1I`"},
                                                     {4, "!:;il|"},
                                                     {5, "\"*"},
                                                     {6, "-/79?L]^aceorstvz"},
                                                     {7, "()046<>CJU[\\fghjknqu{}"},
                                                     {8, "$238ADEGHPRSVYZ_bdpxy"},
                                                     {9, "+5=BFKNOQTX"},
                                                     {10, "#&Ww"},
                                                     {11, "%Mm"},
                                                     {12, "@"}};

// N is deduced from the table, so groups can be added or removed without keeping a count.
template <std::size_t N>
void set_widths(GLFontDescriptor& face, const std::pair<unsigned, const char*> (&table)[N])
{
    for (const auto& group : table)
        face.set_chars_width(group.second, group.first);
}

unsigned measure(const GLFontDescriptor& face, const char* text)
{
    unsigned width = 0;
    // A null text measures 0. Widths are summed byte by byte, with no regard for line breaks.
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
        width += face.get_char_width(*p);
    return width;
}

} // namespace

GLFont::GLFont(IGraphicsAdapter& adapter, ISimFilesAdapter const& files)
    : faces{{1, 233, 13, 16, 19}, {1, 315, 13, 16, 19}, {1, 0, 15, 19, 8}, {129, 0, 15, 19, 8}}
{
    char path[ISimFilesAdapter::PATH_SIZE] = {0};
    files.get_image_path(path, sizeof path, "menu/fonts.png");
    atlas = adapter.cache_image(path);
    // The FontType values are indexes into faces, so the enumerators and the initialiser list must
    // keep the same order.
    set_widths(faces[SMALL], mWidthsA);
    set_widths(faces[SMALL_BOLD], mWidthsA);
    set_widths(faces[NORMAL], mWidthsB);
    set_widths(faces[NORMAL_BOLD], mWidthsB);
}

const GLFontDescriptor& GLFont::typeToDescriptor(FontType type) const
{
    switch (type) {
        case SMALL:
        case SMALL_BOLD:
        case NORMAL_BOLD:
            return faces[type];
        // NORMAL and values outside the enumeration both end here, which keeps the array index in
        // range.
        default:
            return faces[NORMAL];
    }
}

bool GLFont::has_glyph(const void*, char32_t code)
{
    // Bytes and characters coincide only in ASCII, and the loops below step through the text one
    // byte at a time.
    return code < 0x80;
}

unsigned GLFont::write(const char* text, unsigned x, unsigned y, unsigned wrap_width) const
{
    return write(text, x, y, wrap_width, 1.0f, NORMAL);
}

unsigned GLFont::write(const char* text, unsigned x, unsigned y, unsigned wrap_width, FontType type) const
{
    return write(text, x, y, wrap_width, 1.0f, type);
}

unsigned GLFont::write(const char* text, unsigned x, unsigned y, unsigned wrap_width, float scale, FontType type) const
{
    const GLFontDescriptor& face = typeToDescriptor(type);
    // These early returns come before set_scale, so a write that draws nothing leaves the face's
    // remembered scale alone.
    if (atlas == nullptr || !atlas->loaded() || text == nullptr)
        return 0;
    text = GlyphFallback::fit(text, &GLFont::has_glyph, this, shown);
    // The scale must be set before the heights and widths are read, because the face holds it for
    // later calls, measure_string included.
    face.set_scale(scale);
    const unsigned h = face.get_cell_height();
    const unsigned line = face.get_line_height();
    // Integer division truncates: a line height of 19 gives 12 above and 6 below, so with y 100
    // the first line spans 112 down to 94.
    const unsigned above = 2 * line / 3;
    const unsigned below = line / 3;
    unsigned column = 0;
    unsigned line_offset = 0;
    PieceBatch batch(*atlas, 1.0f);
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        // Read as signed, a byte above 0x7F compares as negative whether or not the platform's
        // plain char is signed.
        const signed char code = static_cast<signed char>(c);
        const unsigned cw = face.get_cell_width(c);
        const unsigned w = face.get_char_width(c);
        if (code >= GLFontDescriptor::FIRST_CHAR && code <= GLFontDescriptor::LAST_CHAR) {
            const unsigned sx = face.get_x(c);
            const unsigned sy = face.get_y(c);
            // The atlas rectangle is a cell wide, while the drawn one has the character's own
            // width. Later lines lie lower, so line_offset is subtracted from y.
            batch.add({sx, sy, sx + cw, sy + h, x + column, y - line_offset + above, x + column + w,
                       y - line_offset - below});
        }
        // The pen moves even for characters that were not drawn, which leaves a blank in their
        // place.
        column += w;
        if (c == ' ') {
            unsigned word = 0;
            // Looks ahead to the next space or the end to learn whether the coming word still
            // fits.
            for (const char* q = p + 1; *q != '\0' && *q != ' '; ++q)
                word += face.get_char_width(*q);
            // With wrap_width 100 and column 80 after the space, a word of 20 reaches 100 and
            // moves to the next line. Breaks happen only after spaces, so a word wider than the
            // limit runs past it.
            if (column + word >= wrap_width) {
                column = 0;
                line_offset += line;
            }
        }
    }
    batch.finish();
    // The result ignores wrapping: it is the width of the whole fitted text on one line, not that
    // of the longest line drawn.
    return measure(face, text);
}

unsigned GLFont::measure_string(const char* text, FontType type) const
{
    // Fitting the text as write does makes both measure the same characters. The call reuses the
    // shown buffer, so it replaces what an earlier text left there.
    return measure(typeToDescriptor(type), GlyphFallback::fit(text, &GLFont::has_glyph, this, shown));
}

} // namespace ZYR
