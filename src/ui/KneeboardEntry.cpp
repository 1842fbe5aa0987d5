#include "ui/KneeboardEntry.h"

namespace ZYR {

KneeboardEntry::KneeboardEntry(const Color& color)
    : mColor(color)
{
}

KneeboardEntry::~KneeboardEntry() = default;

const Color& KneeboardEntry::get_color() const
{
    return mColor;
}

} // namespace ZYR
