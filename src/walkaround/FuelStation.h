#pragma once
#include <cstdint>
#include <string>

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "walkaround/ActivationRules.h"
#include "walkaround/FuelUnit.h"

namespace ZYR {

class ISimAdapter;

// One host fuel tank as the loading sees it: contents in kg, shown in any unit.
class FuelStation : public IStateful, public IUpdate
{
public:
    // The host's fuel array has this many tanks; a station past it never writes.
    static constexpr std::uint32_t MAX_TANKS = 9;

    FuelStation(ISimAdapter& adapter, const std::string& name, float arm_m, float max_kg, std::uint32_t tank);

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;

    bool is_enabled() const { return mRules.all_active(); }
    float get_quantity(FuelUnit unit) const;
    float get_max_quantity(FuelUnit unit) const;
    void set_quantity(float value, FuelUnit unit);
    void fill_tank();
    void reload_sim_value();
    // False when the host could not take the tank's fuel.
    bool apply_changes() const;
    float get_moment_kgm() const;

    void set_editable(bool editable) { mEditable = editable; }
    bool is_editable() const { return mEditable; }
    void set_density(float density_kglt);
    void add_activation_controller(const IActivationController& rule) { mRules.add(rule); }
    const std::string& name() const { return mName; }
    std::uint32_t tank() const { return mTank; }

    FuelStation* clone() const;

private:
    float convert_from_kg(float kg, FuelUnit unit) const;
    bool tank_in_range() const { return mTank < MAX_TANKS; }
    bool write_host(float kg) const;

    ISimAdapter& mSimAdapter;
    float mLoadedFuel = 0.0f;
    ActivationRules mRules;
    std::string mName;
    float mArm;
    float mMax;
    float mDensity = 0.72f;
    bool mEditable = true;
    bool mPreviouslyEnabled = true;
    bool mFirstUpdate = true;
    std::uint32_t mTank;
};

} // namespace ZYR
