#pragma once

#include "core/system/System.h"

namespace ZYR {

// The seat-belt tension, handed to the camera-shake plug-in as its g-force sensitivity.
class Belts : public System
{
public:
    explicit Belts(ISimAdapter& adapter);
    ~Belts() override;

    // 1 without the camera-shake plug-in.
    float get_belt_strength_ratio() const;
    void set_belt_strength_ratio(float ratio);

    void accept(ISystemVisitor& visitor) override;
    bool is_running() const override;
};

} // namespace ZYR
