#pragma once
#include <array>
#include <map>
#include <memory>

#include "core/IRatioProvider.h"
#include "core/system/System.h"
#include "core/XYFunction.h"
#include "core/Point.h"

namespace ZYR {

class IPeopleCountProvider;

// The oxygen bottle: pressure used by the people aboard while the crew valve
// is open, the host's crew-valve commands, and the "Fill" hangar job.
class OxygenSystem : public System, public IRatioProvider
{
public:
    OxygenSystem(ISimAdapter& adapter, const IPeopleCountProvider& people, float max_pressure_psi, unsigned max_people);
    ~OxygenSystem() override;

    // Seconds a full bottle lasts for that many people with the valve fully open.
    void set_duration(unsigned people, float seconds);
    void set_duration(unsigned people, Points seconds_by_altitude_ft);
    void set_valve_position_ratio(float ratio);
    float get_valve_position_ratio() const;
    float get_oxygen_quantity_ratio() const;
    float get_oxygen_pressure_psi() const;
    float get_max_oxygen_pressure_psi() const;
    unsigned get_max_people_count() const;
    float get_duration_seconds(unsigned people) const;
    void set_is_emergency(bool emergency);
    bool get_is_emergency() const;
    // Whether the host's oxygen system is taken over (a hypoxia effect holds its override): only
    // then does the host take the bottle's pressure, so only then is it written.
    void set_host_system_overridden(bool overridden);

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    bool is_running() const override;
    void overhaul() override;
    float get_ratioprovider_value() const override;

private:
    const IPeopleCountProvider& mPeople;
    std::map<unsigned, std::unique_ptr<XYFunction>> mDurations;
    std::array<unsigned, 3> mHandles{};
    unsigned mMaxPeople;
    bool mEmergency = false;
    bool mHostSystemOverridden = false;
    float mLever = 0.0f;
    double mPressure;
    float mMaxPressure;
    int mLeverMessageTime = 0;
};

} // namespace ZYR
