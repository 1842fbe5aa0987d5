#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/EngineConfiguration.h"

namespace ZYR {

class CSU;
class EngineHighITTTip;
class GenericSystem;
class HighITTDamage;
class HighTorqueDamage;
class InertialSeparator;
class IRatioProvider;
class ITT;
class NacellesCover;
class TurbineMixtureSystem;
class TurbineTboReferenceSystem;
class TurboPropFadec;
class TurbopropAutostartConfiguration;
class VariableMinPitch;

namespace PWC {

// The turboprop: the host runs the turbine; this adds the condition lever, the start
// temperature, wear from heat and torque, the propeller control of the variant, the
// inertial separator, the cover, the repairable components and the automatic start.
class PT6 : public EngineConfiguration
{
public:
    enum Configuration {
        PT6A_67B = 0,
        PT6A_34 = 1,
        PT6A_27 = 2
    };
    static constexpr std::size_t COMPONENT_COUNT = 12;

    PT6(ISimAdapter& adapter, const FuelSelector& selector, const IRatioProvider& separator_power,
        Configuration configuration, unsigned engine, float x, float y, float z);
    ~PT6() override;

    void on_enable() override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    bool is_running() const override;
    void set_preheater(const EnginePreHeater& preheater) const override;
    void set_winterization_kit(const WinterizationKit& kit) const override;
    void register_messenger(IMessageQueue& queue) override;
    void autostart() override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

    // Both written to the host at the first update only.
    void set_idles(float low, float high);
    void set_gear_ratio(float ratio);
    void set_inertial_sep_impact_ratio(float ratio);
    void set_inertial_sep_duration(float seconds);

private:
    template <class Step>
    void for_each_frame_part(Step& step) const;
    void build_components(Configuration configuration);
    template <class Call>
    void for_activated(Call call);

    unsigned mEngine;
    float mLowIdleRatio = 0.9f;
    float mHighIdleRatio = 1.1f;
    float mGearRatio = 1.0f;
    bool mFirstUpdateDone = false;

    std::unique_ptr<TurbineMixtureSystem> mConditionLever;
    std::unique_ptr<ITT> mItt;
    std::unique_ptr<CSU> mCsu;
    std::unique_ptr<TurboPropFadec> mFadec;
    std::unique_ptr<VariableMinPitch> mMinPitch;
    std::unique_ptr<HighTorqueDamage> mTorqueDamage;
    std::unique_ptr<HighITTDamage> mFastIttDamage;
    std::unique_ptr<HighITTDamage> mSlowIttDamage;
    // In overhaul-table order; the compressor first.
    std::array<std::unique_ptr<GenericSystem>, COMPONENT_COUNT> mComponents;
    std::unique_ptr<TurbineTboReferenceSystem> mTboReference;
    std::unique_ptr<NacellesCover> mCover;
    std::unique_ptr<InertialSeparator> mSeparator;
    std::unique_ptr<TurbopropAutostartConfiguration> mAutostart;
    std::unique_ptr<EngineHighITTTip> mIttTip;
};

} // namespace PWC
} // namespace ZYR
