#include "ui/Kneeboard.h"

#include "ui/KneeboardSection.h"

namespace ZYR {

Kneeboard::Kneeboard() = default;

Kneeboard::~Kneeboard() = default;

void Kneeboard::add_section(KneeboardSection* section)
{
    if (section != nullptr) {
        mSections.emplace_back(section);
    }
}

void Kneeboard::next_section()
{
    if (mCurrent + 1 < static_cast<int>(mSections.size())) {
        ++mCurrent;
    }
}

void Kneeboard::prev_section()
{
    if (mCurrent > 0) {
        --mCurrent;
    }
}

KneeboardSection* Kneeboard::get_current_section() const
{
    return mCurrent < static_cast<int>(mSections.size()) ? mSections[mCurrent].get() : nullptr;
}

int Kneeboard::get_current_section_index() const { return mCurrent; }

} // namespace ZYR
