#pragma once
#include <string>

#include "host/Color.h"

namespace ZYR {

// One cell of a kneeboard table. Border colours are the cell's own copies.
class KneeboardTableCell
{
public:
    enum TextAlignment : int {
        LEFT = 0,
        CENTER = 1,
        RIGHT = 2
    };

    KneeboardTableCell(const char* label, unsigned colspan, unsigned rowspan, bool top_border, bool right_border,
                       bool bottom_border, bool left_border);
    virtual ~KneeboardTableCell();

    void set_text_alignment(TextAlignment alignment);
    // Moves the text p pixels down; stored negated. A negative padding passed
    // through the unsigned argument raises the text instead.
    void set_top_padding(unsigned pixels);
    void set_top_border_color(const Color& color);
    void set_right_border_color(const Color& color);
    void set_bottom_border_color(const Color& color);
    void set_left_border_color(const Color& color);

    const std::string& get_label() const;
    unsigned get_colspan() const;
    unsigned get_rowspan() const;
    bool draw_top_border() const;
    bool draw_right_border() const;
    bool draw_bottom_border() const;
    bool draw_left_border() const;
    const Color& get_top_border_color() const;
    const Color& get_right_border_color() const;
    const Color& get_bottom_border_color() const;
    const Color& get_left_border_color() const;
    int get_top_padding() const;
    TextAlignment get_text_alignment() const;

private:
    std::string mLabel;
    unsigned mColspan;
    unsigned mRowspan;
    bool mTopBorder;
    bool mRightBorder;
    bool mBottomBorder;
    bool mLeftBorder;
    Color mTopBorderColor{0, 0, 0};
    Color mRightBorderColor{0, 0, 0};
    Color mBottomBorderColor{0, 0, 0};
    Color mLeftBorderColor{0, 0, 0};
    int mTopPadding = 0;
    TextAlignment mTextAlignment = CENTER;
};

} // namespace ZYR
