#pragma once

#include <array>
#include <memory>

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class LinearInterpolation;

// Fuel slosh: waves excited by changes of the g-load, each ringing with a period of one to
// two seconds and fading over 40 s. A fixed pool of 20 records is moved between the free
// and the active list, so nothing is made or freed in flight.
class LiquidWave : public IUpdate, public IRatioProvider
{
public:
    struct wave_t {
        float time_left;
        float phase;
        float amplitude;
        float period;
    };
    static constexpr int POOL_SIZE = 20;

    explicit LiquidWave(const ISimAdapter& adapter);
    ~LiquidWave() override;

    void update(float dt) override;
    // The slosh, 0..1.
    float get_ratioprovider_value() const override;

    void set_g_factors(float normal, float axial, float side);
    void set_liquid_quantity_ratio(float ratio);
    float get_wave_ratio(const wave_t& wave) const;
    float get_wave_ratio(float time_left, float amplitude) const;
    int get_active_count() const;
    // The active waves, oldest first.
    const wave_t& get_active(int index) const;

private:
    void start_wave(float excitation);

    std::unique_ptr<LinearInterpolation> mFillCurve;
    const ISimAdapter& mAdapter;
    std::array<wave_t, POOL_SIZE> mPool{};
    std::array<int, POOL_SIZE> mActive{};
    std::array<int, POOL_SIZE> mFree{};
    int mActiveCount = 0;
    int mFreeCount = POOL_SIZE;
    float mWaveLife = 40.0f;
    float mPeriodBase = 2.0f;
    float mNormalFactor = 1.0f;
    float mSideFactor = 1.0f;
    float mAxialFactor = 1.0f;
    float mWarmupTimer = -2.0f;
    float mFillRatio = 0.5f;
    float mSloshRatio = 0.0f;
    float mLastNormal = -10000000.0f;
    float mLastAxial = 0.0f;
    float mLastSide = 0.0f;
};

} // namespace ZYR
