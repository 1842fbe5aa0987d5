/*
 * Holds an entry's colour and counts the making of an entry as a kneeboard change.
 */
#include "ui/KneeboardEntry.h"

#include "ui/KneeboardChanges.h"

namespace ZYR {

KneeboardEntry::KneeboardEntry(const Color& color)
    : mColor(color)
{
    KneeboardChanges::note();
}

KneeboardEntry::~KneeboardEntry() = default;

const Color& KneeboardEntry::get_color() const
{
    return mColor;
}

} // namespace ZYR
