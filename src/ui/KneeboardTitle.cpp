/*
 * Implements a title entry whose label and reset flag are fixed at construction and which reaches
 * the drawing code through accept.
 */
#include "ui/KneeboardTitle.h"

#include "ui/IKneeboardEntryVisitor.h"

namespace ZYR {

// A null label is stored as an empty string.
KneeboardTitle::KneeboardTitle(const char* label, const Color& color, bool reset_counters)
    : KneeboardEntry(color)
    , mLabel(label != nullptr ? label : "")
    , mResetCounters(reset_counters)
{
}

void KneeboardTitle::accept(IKneeboardEntryVisitor& visitor) const
{
    visitor.visit(*this);
}

KneeboardTitle::~KneeboardTitle() = default;

const std::string& KneeboardTitle::get_label() const
{
    return mLabel;
}

bool KneeboardTitle::must_reset_counters() const
{
    return mResetCounters;
}

} // namespace ZYR
