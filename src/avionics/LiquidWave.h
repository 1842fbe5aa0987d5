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

    std::unique_ptr<LinearInterpolation> m_fill_curve;
    const ISimAdapter& m_adapter;
    std::array<wave_t, POOL_SIZE> m_pool{};
    std::array<int, POOL_SIZE> m_active{};
    std::array<int, POOL_SIZE> m_free{};
    int m_active_count = 0;
    int m_free_count = POOL_SIZE;
    float m_wave_life = 40.0f;
    float m_period_base = 2.0f;
    float m_normal_factor = 1.0f;
    float m_side_factor = 1.0f;
    float m_axial_factor = 1.0f;
    float m_warmup_timer = -2.0f;
    float m_fill_ratio = 0.5f;
    float m_slosh_ratio = 0.0f;
    float m_last_normal = -10000000.0f;
    float m_last_axial = 0.0f;
    float m_last_side = 0.0f;
};

} // namespace ZYR
