/*
 * Declares a kneeboard heading that carries, besides text and colour, a flag telling its reader
 * whether the counters must start again.
 */
#pragma once
#include <string>

#include "ui/KneeboardEntry.h"

namespace ZYR {

class KneeboardTitle : public KneeboardEntry
{
public:
    KneeboardTitle(const char* label, const Color& color, bool reset_counters);
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardTitle() override;

    const std::string& get_label() const;
    bool must_reset_counters() const;

private:
    std::string mLabel;
    bool mResetCounters;
};

} // namespace ZYR
