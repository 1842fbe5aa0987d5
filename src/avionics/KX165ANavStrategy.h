#pragma once

#include "avionics/PanelButton.h"
#include "core/IUpdate.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// One NAV mode of the KX 165A nav/com (0 active/standby, 1 active only, 2 CDI, 3 bearing
// to, 4 radial from, 5 timer). Frequencies are in units of 10 kHz (10800 is 108.00 MHz).
// The mode also holds the 5 x 31 deviation matrix the display lights.
class KX165ANavStrategy : public IUpdate
{
public:
    static const unsigned CDI_ROWS = 5;
    static const unsigned CDI_COLUMNS = 31;

    KX165ANavStrategy(ISimAdapter& adapter, unsigned n);
    void update(float dt) override;
    ~KX165ANavStrategy() override;

    virtual void on_large_knob_change(bool up);
    virtual void on_small_knob_change(bool up);
    virtual int get_active_freq() const;
    virtual int get_stdby_freq() const;
    virtual float get_stdby_brightness() const;
    virtual int get_et() const;
    // Negative shows the dashes.
    virtual int get_obs() const;
    virtual float get_cdi_brightness() const;
    virtual float get_et_brightness() const;
    virtual float get_obs_brightness() const;
    virtual bool is_to_on() const;
    virtual bool is_from_on() const;
    virtual bool is_et_on() const;
    virtual bool is_obs_on() const;
    virtual bool is_loc() const;
    virtual bool is_arrow_up_on() const;
    virtual bool is_arrow_down_on() const;
    virtual bool is_arrow_left_on() const;
    virtual bool is_arrow_right_on() const;
    virtual int get_next_mode() const;
    virtual void deactivate();
    virtual void on_after_mode_press();
    virtual void on_after_swap_press();

    // Positions outside the matrix are ignored (and read dark).
    void set_cdi(unsigned row, unsigned column);
    void set_cdi_all_zero();
    bool get_cdi_led(unsigned row, unsigned column) const;
    void set_knob_pulled(bool pulled);
    bool is_knob_pulled() const;
    void set_mode_press(bool pressed);
    void set_swap_press(bool pressed);
    unsigned get_device_number() const;
    // Steps of 1000 (MHz, 108 to 117 wrapping) and 50 kHz (never carrying into the MHz).
    int increase_frequency(int f, int step) const;
    int decrease_frequency(int f, int step) const;
    float get_elapsed_time() const;
    float get_inactivity_time() const;
    float get_mode_press_elapsed_time() const;
    float get_swap_press_elapsed_time() const;
    bool is_swap_pressed() const;
    bool is_mode_pressed() const;

protected:
    ISimAdapter& get_adapter() const;
    DataId get_active_id() const;
    DataId get_standby_id() const;
    int get_host_active() const;
    int get_host_standby() const;
    // MODE pressed and then released.
    bool is_mode_released_after_press() const;
    // The knob steps: large 1 MHz, small 50 kHz.
    void step_host(DataId id, bool large, bool up);
    void swap_host_frequencies();

private:
    ISimAdapter& mAdapter;
    bool mCdi[CDI_ROWS][CDI_COLUMNS] = {};
    unsigned mNumber;
    float mElapsed = 0.0f;
    float mInactivity = 0.0f;
    PanelButton mSwap;
    PanelButton mMode;
    bool mKnobPulled = false;
};

} // namespace ZYR
