/*
 * Carries free text with its colour and line count for a visitor to read. Nothing changes after
 * construction, and a null text is stored as empty.
 */
#include "ui/KneeboardLable.h"

#include "ui/IKneeboardEntryVisitor.h"

namespace ZYR {

KneeboardLable::KneeboardLable(const char* label, const Color& color, unsigned lines)
    : KneeboardEntry(color)
    , mLabel(label != nullptr ? label : "")
    , mLines(lines)
{
}

void KneeboardLable::accept(IKneeboardEntryVisitor& visitor) const
{
    visitor.visit(*this);
}

KneeboardLable::~KneeboardLable() = default;

const std::string& KneeboardLable::get_label() const
{
    return mLabel;
}

unsigned KneeboardLable::lines() const
{
    return mLines;
}

} // namespace ZYR
