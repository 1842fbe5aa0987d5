#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HostFont.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"

namespace ZYRTest {

// Where the stand-in host puts the text of recorded "string 'TEXT' X Y WRAP COLOUR"
// calls: one box per shown line, from the first ink to the last of its glyphs,
// measured on the font's own glyphs (edges of pixels, y upwards).
struct DrawnText {
    std::string text;
    int left, bottom, right, top;
};

inline std::vector<DrawnText> drawn_texts(const std::vector<std::string>& calls)
{
    std::vector<DrawnText> out;
    const std::string prefix = "string '";
    for (const std::string& call : calls) {
        if (call.rfind(prefix, 0) != 0)
            continue;
        const auto end = call.rfind("' ");
        const std::string text = call.substr(prefix.size(), end - prefix.size());
        int x = 0, y = 0, wrap = 0;
        if (std::sscanf(call.c_str() + end + 2, "%d %d %d", &x, &y, &wrap) != 3)
            continue;
        using Font = zyr_standin::HostFont;
        // As the adapter hands it to the host, with the characters its font lacks replaced.
        std::string shown;
        const std::string sent = ZYR::XPlaneGraphicsAdapter::host_text(text.c_str(), shown);
        const auto lines = Font::lines(Font::decode(sent.c_str(), sent.size()), wrap);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            // From the first glyph's ink to the last glyph's.
            int left = 0, right = 0, first_row = Font::LINE_HEIGHT, last_row = -1;
            bool any = false;
            for (std::size_t k = 0; k < line.size(); ++k) {
                int from = 0, to = 0, top_row = 0, bottom_row = 0;
                if (line[k] == U' ' || !Font::ink_columns(line[k], &from, &to))
                    continue;
                Font::ink_rows(line[k], &top_row, &bottom_row);
                const int cell = x + Font::CHAR_WIDTH * static_cast<int>(k);
                if (!any)
                    left = cell + from;
                right = cell + to + 1;
                first_row = std::min(first_row, top_row);
                last_row = std::max(last_row, bottom_row);
                any = true;
            }
            if (!any)
                continue;
            const int cell_top = y - Font::LINE_HEIGHT * static_cast<int>(i) + Font::ASCENT;
            out.push_back({text, left, cell_top - last_row - 1, right, cell_top - first_row});
        }
    }
    return out;
}

// Every pair of texts printed over each other, as "A / B".
inline std::vector<std::string> overlapping_texts(const std::vector<std::string>& calls)
{
    const auto boxes = drawn_texts(calls);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const DrawnText& a = boxes[i];
            const DrawnText& b = boxes[j];
            if (a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                out.push_back(a.text + " / " + b.text);
        }
    return out;
}

} // namespace ZYRTest
