/*
 * Keeps the sections in the order they were added and remembers the current one by index. Paging
 * goes through select_section, whose range check stops next_section at the last section.
 */
#include "ui/Kneeboard.h"

#include "ui/KneeboardSection.h"
#include "ui/KneeboardChildren.h"

namespace ZYR {

Kneeboard::Kneeboard() = default;

Kneeboard::~Kneeboard() = default;

KneeboardSection* Kneeboard::add_section(const char* label, const Color& color)
{
    mSections.push_back(std::make_unique<KneeboardSection>(label, color));
    return mSections.back().get();
}

void Kneeboard::next_section()
{
    select_section(mCurrentSection + 1);
}

void Kneeboard::prev_section()
{
    // The index is unsigned, so subtracting from 0 would wrap to a huge number.
    if (mCurrentSection > 0) {
        select_section(mCurrentSection - 1);
    }
}

void Kneeboard::select_section(unsigned index)
{
    if (index < mSections.size()) {
        mCurrentSection = index;
    }
}

KneeboardSection* Kneeboard::get_current_section() const
{
    return mCurrentSection < mSections.size() ? mSections[mCurrentSection].get() : nullptr;
}

unsigned Kneeboard::get_current_section_index() const
{
    return mCurrentSection;
}

std::vector<KneeboardSection*> Kneeboard::get_sections() const
{
    return kneeboard_children<KneeboardSection>(mSections);
}

void Kneeboard::clear()
{
    // Pointers from add_section and get_sections dangle from here on.
    mSections.clear();
    mCurrentSection = 0;
}

bool Kneeboard::is_empty() const
{
    return mSections.empty();
}

} // namespace ZYR
