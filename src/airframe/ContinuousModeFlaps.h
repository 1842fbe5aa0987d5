#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "airframe/Flaps.h"
#include "host/CommandId.h"

namespace ZYR {

// Flaps on a spring-loaded switch that runs them only while held (up, neutral,
// down); external limits cap the deployment.
class ContinuousModeFlaps : public Flaps
{
public:
    ContinuousModeFlaps(ISimAdapter& adapter, const IRatioProvider& power, float travel_time_s);
    ~ContinuousModeFlaps() override;

    // Kept by reference, not owned.
    void add_maxvalue_ratioprovider(const IRatioProvider& limit);
    float get_switch_position() const;
    // The cockpit switch dragged by the user.
    void set_switch_position(float position);
    float get_continuous_ratio() const { return mContinuousRatio; }

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void load_state(const IDataProvider& provider) override;

private:
    // 0 for flaps up, 1 for flaps down.
    static std::size_t switch_hold_index(CommandId command);

    std::vector<const IRatioProvider*> mLimits;
    float mTravelTime;
    float mContinuousRatio = -1.0f;
    float mDirection = 0.0f;
    float mSwitchPosition = 0.0f;
    double mDragTime = -1.0;
    std::array<unsigned, 5> mHandles{};
    CommandId mDragCommand = COMMANDID_NONE;
    // The host flap commands the switch holds begun: up, down.
    std::array<int, 2> mSwitchHolds{};
};

} // namespace ZYR
