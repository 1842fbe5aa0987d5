/*
 * Loads a glyph table and its atlas image, then draws UTF-8 text by turning each character into a
 * pair of rectangles, one in the atlas and one on the screen. The constructor fills the glyph map
 * once, and the writing methods only read it. The shorter write overloads supply defaults and end
 * in the longest one, which fits the text to the available glyphs, moves a pen along the line and
 * hands the rectangles to a batch.
 */
#include "host/BitmapFont.h"

#include <cstdio>
#include <cstring>

#include "core/FileDataContainer.h"
#include "core/Log.h"
#include "helpers/Files.h"
#include "host/GlyphFallback.h"
#include "host/IGraphicsAdapter.h"
#include "host/IGraphicsImage.h"
#include "host/PieceBatch.h"

namespace ZYR {

BitmapFont::BitmapFont(IGraphicsAdapter& adapter, const char* base)
{
    const std::string png = std::string(base) + ".png";
    atlas = adapter.cache_image(png.c_str());
    // Without an atlas the glyph file is not read; the object stays usable, but write draws
    // nothing and returns 0.
    if (atlas == nullptr || !atlas->loaded()) {
        Log::log(("Cannot load " + png + "\n").c_str());
        return;
    }
    read_glyphs(std::string(base) + ".fnt");
}

BitmapFont::~BitmapFont()
{
    // The map owns the glyph records. The byte_glyphs entries point to the same records and must
    // not be deleted as well; the atlas comes from the adapter and is not released here.
    for (auto& glyph : glyphs)
        delete glyph.second;
}

void BitmapFont::read_glyphs(const std::string& path)
{
    std::string content;
    bool not_regular = false;
    if (!Helpers::read_file(path.c_str(), content, nullptr, &not_regular)) {
        if (not_regular) {
            FileDataContainer::log_not_regular(path.c_str());
        } else {
            Log::log(("Cannot load " + path + "\n").c_str());
        }
        return;
    }
    std::string::size_type start = 0;
    while (start < content.size()) {
        std::string::size_type end = content.find('\n', start);
        // The last line may lack a newline; it then runs to the end of the content, and start
        // moves past the end to stop the loop.
        if (end == std::string::npos) {
            end = content.size();
        }
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        // This cheap test lets "char id=" lines through, and also "chars count=", which then fails
        // in sscanf at the "i" of "id" and yields 0 fields.
        if (line.compare(0, 3, "cha") != 0)
            continue;
        int id = 0;
        CharData data;
        int read =
            std::sscanf(line.c_str(),
                        "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%*d page=%*d chnl=%*d",
                        &id, &data.x, &data.y, &data.width, &data.height, &data.xoffset, &data.yoffset);
        // Only the id is required: fields that could not be read keep their default of 0. The
        // first entry for an id wins, which also keeps an owned record from being overwritten and
        // leaked.
        if (read < 1 || glyphs.count(id) != 0)
            continue;
        glyphs[id] = new CharData(data);
    }
    for (const auto& glyph : glyphs) {
        if (glyph.first >= 0 && glyph.first < 256)
            byte_glyphs[glyph.first] = glyph.second;
    }
    if (glyphs.empty())
        Log::log(("The font did not contain any valid char: " + path + "\n").c_str());
}

const BitmapFont::CharData* BitmapFont::get_glyph(int id) const
{
    // Codes below 256 are answered from the array alone, so it must be filled from the map after
    // every change to the map.
    if (id >= 0 && id < 256) {
        return byte_glyphs[id];
    }
    auto found = glyphs.find(id);
    return found == glyphs.end() ? nullptr : found->second;
}

bool BitmapFont::has_glyph(const void* font, char32_t code)
{
    // The writer reads characters of one and two bytes.
    return code < 0x800 && static_cast<const BitmapFont*>(font)->get_glyph(static_cast<int>(code)) != nullptr;
}

int BitmapFont::write(const char* text, unsigned x, unsigned y) const
{
    return write(text, x, y, default_scale, default_scale, 0, 1.0f);
}

int BitmapFont::write(const char* text, unsigned x, unsigned y, float alpha) const
{
    return write(text, x, y, default_scale, default_scale, 0, alpha);
}

int BitmapFont::write(const char* text, unsigned x, unsigned y, float scale, int spacing, float alpha) const
{
    return write(text, x, y, scale, scale, spacing, alpha);
}

int BitmapFont::write(const char* text, unsigned x, unsigned y, float scale_x, float scale_y, int spacing,
                      float alpha) const
{
    if (atlas == nullptr || !atlas->loaded() || text == nullptr || *text == '\0')
        return 0;
    text = GlyphFallback::fit(text, &BitmapFont::has_glyph, this, shown);
    PieceBatch batch(*atlas, alpha);
    int pen = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        int c = static_cast<unsigned char>(*p);
        // A two-byte UTF-8 sequence (the degree sign) names the glyph of its code point.
        const int next = static_cast<unsigned char>(p[1]);
        // Looking at p[1] stays in bounds, since at the last character it is the terminating zero,
        // which fails the range test.
        if (c >= 0xC2 && c <= 0xDF && next >= 0x80 && next <= 0xBF) {
            // Joins five bits of the lead byte with six of the next: C2 B0 gives 2 * 64 + 48 =
            // 176, the degree sign.
            c = ((c & 0x1F) << 6) | (next & 0x3F);
            ++p;
        }
        if (c == ' ') {
            if (monospaced >= 0) {
                pen += monospaced + spacing;
            } else if (const CharData* a = get_glyph('a')) {
                // A proportional space is as wide as the letter "a"; a font without that letter
                // gives spaces no width.
                pen += static_cast<int>(a->width * scale_x + spacing);
            }
            continue;
        }
        const CharData* g = get_glyph(c);
        if (g == nullptr)
            continue;
        // Screen y grows upwards, so offsets are subtracted: with y 100, yoffset 4, height 10 and
        // scale 1 the glyph spans 96 down to 86.
        const int top = static_cast<int>(y - g->yoffset * scale_y);
        const int bottom = static_cast<int>(y - (g->yoffset + g->height) * scale_y);
        const int scaled_width = static_cast<int>(g->width * scale_x);
        int left;
        int right;
        // A full stop keeps its own width even at a fixed pitch, so it does not take up a whole
        // cell.
        if (monospaced < 0 || c == '.') {
            left = static_cast<int>(x) + pen;
            right = left + scaled_width;
            pen += static_cast<int>(g->width * scale_x + spacing);
        } else {
            // Right-aligned in its cell, so that changing digits do not shift.
            right = static_cast<int>(x) + pen + monospaced;
            // With x 100, pen 0, pitch 20 and a scaled width of 12, the glyph spans 108 to 120.
            // The pitch itself is not scaled.
            left = right - scaled_width;
            pen += monospaced + spacing;
        }
        batch.add({static_cast<unsigned>(g->x), static_cast<unsigned>(g->y), static_cast<unsigned>(g->x + g->width),
                   static_cast<unsigned>(g->y + g->height), static_cast<unsigned>(left), static_cast<unsigned>(top),
                   static_cast<unsigned>(right), static_cast<unsigned>(bottom)});
    }
    batch.finish();
    return pen;
}

} // namespace ZYR
