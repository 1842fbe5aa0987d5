#pragma once
#include <array>

#include "airframe/Trim.h"

namespace ZYR {

// The pitch trim: kept across flights, its electric button animated, and its
// run time scaled by direction when the aircraft asks for it.
class PitchTrim : public Trim
{
public:
    explicit PitchTrim(ISimAdapter& adapter);
    ~PitchTrim() override;

    // The first applies while the trim is at or above 0, the second below.
    void set_trim_time_multipliers(float positive, float negative);
    float get_elec_trim_button_position() const;

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;

private:
    std::array<unsigned, 2> mHandles{};
    float mButtonPosition = 0.0f;
    float mButtonPressed = 0.0f;
    float mPositiveMultiplier = 0.0f;
    float mNegativeMultiplier = 0.0f;
    float mBaseTrimTime = 0.0f;
};

} // namespace ZYR
