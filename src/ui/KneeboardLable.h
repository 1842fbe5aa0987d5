#pragma once
#include <string>

#include "ui/KneeboardEntry.h"

namespace ZYR {

// Free text; lines is how many further text lines the drawer moves down after it.
class KneeboardLable : public KneeboardEntry
{
public:
    KneeboardLable(const char* label, const Color& color, unsigned lines);
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardLable() override;

    const std::string& get_label() const;
    unsigned lines() const;

private:
    std::string mLabel;
    unsigned mLines;
};

} // namespace ZYR
