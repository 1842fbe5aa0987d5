/*
 * Owns a section's pages and keeps an index to the current one, which moves one step at a time and
 * stops at both ends. Adding a page does not turn to it.
 */
#include "ui/KneeboardSection.h"

#include "ui/KneeboardPage.h"
#include "ui/KneeboardChildren.h"

namespace ZYR {

// A null label becomes an empty one. The border shares the background's colour until
// set_border_color is called.
KneeboardSection::KneeboardSection(const char* label, const Color& color)
    : mLabel(label != nullptr ? label : "")
    , mBgColor(&color)
    , mBorderColor(&color)
{
}

KneeboardSection::~KneeboardSection() = default;

void KneeboardSection::set_border_color(const Color& color)
{
    mBorderColor = &color;
}

KneeboardPage* KneeboardSection::add_page()
{
    mPages.push_back(std::make_unique<KneeboardPage>());
    // Each page is allocated separately, so this pointer stays valid when later pages are added.
    return mPages.back().get();
}

bool KneeboardSection::can_go_forward() const
{
    // Adding to the index instead of subtracting from the size keeps an empty section from
    // wrapping around below zero.
    return mCurrentPage + 1 < mPages.size();
}

bool KneeboardSection::can_go_backward() const
{
    return mCurrentPage > 0;
}

void KneeboardSection::go_forward()
{
    if (can_go_forward()) {
        ++mCurrentPage;
    }
}

void KneeboardSection::go_backward()
{
    if (can_go_backward()) {
        --mCurrentPage;
    }
}

KneeboardPage* KneeboardSection::get_current_page() const
{
    return mCurrentPage < mPages.size() ? mPages[mCurrentPage].get() : nullptr;
}

unsigned KneeboardSection::get_current_page_index() const
{
    return mCurrentPage;
}

std::vector<KneeboardPage*> KneeboardSection::get_pages() const
{
    return kneeboard_children<KneeboardPage>(mPages);
}

const std::string& KneeboardSection::get_label() const
{
    return mLabel;
}

const Color& KneeboardSection::get_bg_color() const
{
    return *mBgColor;
}

const Color& KneeboardSection::get_border_color() const
{
    return *mBorderColor;
}

} // namespace ZYR
