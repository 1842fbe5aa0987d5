/*
 * Holds what a drawer needs to know about one table cell: its text, spans, borders, padding and
 * alignment. Text, spans and border flags are fixed at construction, while colours, padding and
 * alignment can change later. The constructor and the setters each end with
 * KneeboardChanges::note, so a new setter has to do the same for its change to be noticed.
 */
#include "ui/KneeboardTableCell.h"

#include "ui/KneeboardChanges.h"

namespace ZYR {

namespace {
// Passes on red, green and blue only; the source's alpha is not read.
void copy_rgb(Color& target, const Color& source)
{
    target.set_color(source.get_red(), source.get_green(), source.get_blue());
}
} // namespace

// A null label becomes an empty string, since std::string must not be built from a null pointer.
KneeboardTableCell::KneeboardTableCell(const char* label, unsigned colspan, unsigned rowspan, bool top_border,
                                       bool right_border, bool bottom_border, bool left_border)
    : mLabel(label != nullptr ? label : "")
    , mColspan(colspan)
    , mRowspan(rowspan)
    , mTopBorder(top_border)
    , mRightBorder(right_border)
    , mBottomBorder(bottom_border)
    , mLeftBorder(left_border)
{
    KneeboardChanges::note();
}

KneeboardTableCell::~KneeboardTableCell() = default;

void KneeboardTableCell::set_text_alignment(TextAlignment alignment)
{
    mTextAlignment = alignment;
    KneeboardChanges::note();
}

// An argument of 5 is stored as -5; an argument of -5 arrives as 4294967291 with 32-bit unsigned
// and is stored as 5.
void KneeboardTableCell::set_top_padding(unsigned pixels)
{
    // Negated in unsigned arithmetic, so that a wrapped negative argument comes back as its positive value.
    mTopPadding = static_cast<int>(0u - pixels);
    KneeboardChanges::note();
}

void KneeboardTableCell::set_top_border_color(const Color& color)
{
    copy_rgb(mTopBorderColor, color);
    KneeboardChanges::note();
}

void KneeboardTableCell::set_right_border_color(const Color& color)
{
    copy_rgb(mRightBorderColor, color);
    KneeboardChanges::note();
}

void KneeboardTableCell::set_bottom_border_color(const Color& color)
{
    copy_rgb(mBottomBorderColor, color);
    KneeboardChanges::note();
}

void KneeboardTableCell::set_left_border_color(const Color& color)
{
    copy_rgb(mLeftBorderColor, color);
    KneeboardChanges::note();
}

const std::string& KneeboardTableCell::get_label() const
{
    return mLabel;
}

unsigned KneeboardTableCell::get_colspan() const
{
    return mColspan;
}

unsigned KneeboardTableCell::get_rowspan() const
{
    return mRowspan;
}

// The flag is independent of the colour: setting a border colour does not switch that border on.
bool KneeboardTableCell::draw_top_border() const
{
    return mTopBorder;
}

bool KneeboardTableCell::draw_right_border() const
{
    return mRightBorder;
}

bool KneeboardTableCell::draw_bottom_border() const
{
    return mBottomBorder;
}

bool KneeboardTableCell::draw_left_border() const
{
    return mLeftBorder;
}

const Color& KneeboardTableCell::get_top_border_color() const
{
    return mTopBorderColor;
}

const Color& KneeboardTableCell::get_right_border_color() const
{
    return mRightBorderColor;
}

const Color& KneeboardTableCell::get_bottom_border_color() const
{
    return mBottomBorderColor;
}

const Color& KneeboardTableCell::get_left_border_color() const
{
    return mLeftBorderColor;
}

// Returns the value in its negated form: 0 by default, and -5 after set_top_padding(5).
int KneeboardTableCell::get_top_padding() const
{
    return mTopPadding;
}

KneeboardTableCell::TextAlignment KneeboardTableCell::get_text_alignment() const
{
    return mTextAlignment;
}

} // namespace ZYR
