#pragma once

#include <array>
#include <memory>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class MaintenanceAction;

// The optional pulse-light kit: with it mounted and both the landing and the taxi light on,
// the landing light shines in the first second of each two-second cycle and the taxi light
// in the second. It computes its own smoothed copies of the host's light arrays for the
// aircraft's light objects and never writes the host's.
class PulseLights : public IUpdate, public IStateful, public ISystemVisitable
{
public:
    static constexpr int BRIGHTNESS_SIZE = 16;
    static constexpr int ANIMATION_SIZE = 4096;
    // What the host's items hold of those: the light's nine animation values, the landing
    // lights' first four brightness ratios and the one taxi light's.
    static constexpr int HOST_ANIMATION_SIZE = 9;
    static constexpr int HOST_LANDING_BRIGHTNESS_SIZE = 4;
    static constexpr int HOST_TAXI_BRIGHTNESS_SIZE = 1;

    PulseLights(const ISimAdapter& adapter, const IRatioProvider& power);
    ~PulseLights() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;

    MaintenanceAction& get_switch_action() const;
    bool is_mounted() const;
    float get_light_1_spill_ratio() const;
    float get_light_2_spill_ratio() const;
    const float* get_light_1_brightness_array() const;
    const float* get_light_2_brightness_array() const;
    const float* get_light_1_animation_array() const;
    const float* get_light_2_animation_array() const;

private:
    struct LightCopy {
        float spill = 0.0f;
        std::array<float, BRIGHTNESS_SIZE> brightness{};
        std::array<float, ANIMATION_SIZE> animation{};
        std::array<float, BRIGHTNESS_SIZE> target_brightness{};
        std::array<float, ANIMATION_SIZE> target_animation{};
    };

    void read_host(LightCopy& lamp, int animation_id, int brightness_id, int brightness_count) const;
    static void smooth(float* values, const float* targets, int count, float k);
    static void smooth_to_zero(float* values, int count, float k);

    const ISimAdapter& mAdapter;
    const IRatioProvider& mPower;
    std::unique_ptr<MaintenanceAction> mSwitchAction;
    float mCycleTimer = 0.0f;
    LightCopy mLanding;
    LightCopy mTaxi;
    bool mMounted = false;
};

} // namespace ZYR
