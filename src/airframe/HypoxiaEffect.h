#pragma once
#include <memory>
#include <vector>

#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

class IRatioProvider;
class ISound;
class TunnelVision;

// Hypoxia above a safe cabin altitude without oxygen: once the time of
// useful consciousness is used up the level rises, heard as breathing and
// seen as a darkening view; it takes over the host's own oxygen model.
class HypoxiaEffect : public System
{
public:
    explicit HypoxiaEffect(ISimAdapter& adapter);
    ~HypoxiaEffect() override;

    // Kept by reference, not owned; any above 0 counts as oxygen.
    void add_oxygen_provider(const IRatioProvider& provider);
    float get_current_limit_time_s() const;
    float get_current_max_time_s() const;
    bool is_oxygen_provided() const;
    bool is_above_safe_altitude() const;
    float get_current_time_above_limit() const;
    float get_current_hypoxia_level() const;
    const TunnelVision* get_tunnel_vision() const { return mTunnel.get(); }

    void accept(ISystemVisitor& visitor) override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    bool is_running() const override;

private:
    float cabin_altitude_ft() const;

    LinearInterpolation mLimit;
    LinearInterpolation mSecond;
    std::vector<const IRatioProvider*> mProviders;
    std::unique_ptr<TunnelVision> mTunnel;
    float mTimeAbove = 0.0f;
    float mSafeAltitude = 10000.0f;
    float mLevel = 0.0f;
    std::unique_ptr<ISound> mBreath;
    bool mBreathLoaded = false;
};

} // namespace ZYR
