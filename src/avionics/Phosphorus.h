#pragma once

#include "core/system/System.h"

namespace ZYR {

// A luminous marking: it charges in light and glows in the dark as its charge runs down.
// It keeps nothing between runs.
class Phosphorus : public System
{
public:
    Phosphorus(ISimAdapter& adapter, unsigned index);
    ~Phosphorus() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;

    float get_light_ratio() const;
    float get_charge() const;
    unsigned get_index() const;

private:
    float mGlow = 1.0f;
    float mCharge = 1.0f;
    unsigned mIndex;
};

} // namespace ZYR
