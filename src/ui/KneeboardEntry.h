#pragma once
#include "host/Color.h"
#include "ui/IKneeboardEntryVisitable.h"

namespace ZYR {

// One entry of a kneeboard page. The colour is kept by reference: callers
// pass the static palette colours, which outlive every kneeboard.
class KneeboardEntry : public IKneeboardEntryVisitable
{
public:
    explicit KneeboardEntry(const Color& color);
    KneeboardEntry(const KneeboardEntry&) = delete;
    KneeboardEntry& operator=(const KneeboardEntry&) = delete;
    void accept(IKneeboardEntryVisitor& visitor) const override = 0;
    ~KneeboardEntry() override;

    const Color& get_color() const;

private:
    const Color& mColor;
};

} // namespace ZYR
