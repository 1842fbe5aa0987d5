#pragma once

#include <string>

#include "core/DataContainer.h"
#include "core/IActivated.h"
#include "core/IRatioProvider.h"
#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// The host's own fuel tank selector of one engine: whether the selected tank holds
// fuel, the selector positions kept with the aircraft state and put back shortly
// after a load, and the cut-off commands of models with a cut-off knob item.
class FuelSelector : public IStateful, public IUpdate, public IRatioProvider, public IActivated
{
public:
    FuelSelector(ISimAdapter& adapter, unsigned engine);
    ~FuelSelector() override;

    FuelSelector(const FuelSelector&) = delete;
    FuelSelector& operator=(const FuelSelector&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    // 1 while the selected tank holds fuel, else 0.
    float get_ratioprovider_value() const override;
    void on_enable() override;
    void on_disable() override;
    // The host selector value: 0 none, 1 left, 2 centre, 3 right, 4 both.
    virtual float get_selector_position() const;

    void set_left_tank_index(int tank);
    void set_right_tank_index(int tank);
    void set_center_tank_index(int tank);
    unsigned get_engine_number() const;

protected:
    ISimAdapter& get_adapter() const;

private:
    bool tank_has_fuel(int tank) const;
    void register_cutoff_commands();
    void unregister_cutoff_commands();
    void restore_positions();
    std::string key(const char* suffix) const;

    ISimAdapter& m_adapter;
    unsigned m_engine_number;
    DataId m_selector_data_id;
    // No tank until the host or the aircraft definition names one.
    int m_left_tank_index = -1;
    int m_right_tank_index = -1;
    int m_center_tank_index = -1;
    DataContainer m_saved_positions;
    double m_restore_start_time = -1.0;
    bool m_positions_restored = false;
    unsigned m_shutoff_on_handler = 0;
    unsigned m_shutoff_off_handler = 0;
};

} // namespace ZYR
