#pragma once

#include "avionics/PanelButton.h"
#include "core/IUpdate.h"
#include "host/DataId.h"

namespace ZYR {

class ISimAdapter;

// One COM mode of the KX 165A nav/com (0 active/standby, 1 active only, 2 channel,
// 3 program). The panel feeds the current mode its CHAN and flip-flop buttons and knob
// turns and asks it what to show and which mode comes next; 4 means the previous mode.
// Frequencies are kHz (118000 is 118.000 MHz).
class KX165AComStrategy : public IUpdate
{
public:
    static const int PREVIOUS_MODE = 4;

    KX165AComStrategy(ISimAdapter& adapter, unsigned n);
    void update(float dt) override;
    ~KX165AComStrategy() override;

    virtual void on_large_knob_change(bool up);
    virtual void on_small_knob_change(bool up, bool pulled);
    // -1 for none.
    virtual int get_active_freq() const;
    // 0 or less shows the dashes.
    virtual int get_stdby_freq() const;
    virtual float get_stdby_brightness() const;
    virtual float get_channel_brightness() const;
    virtual int get_channel() const;
    virtual bool is_pg_on() const;
    virtual bool is_ch_on() const;
    virtual int get_next_mode() const;
    virtual void deactivate();
    virtual void on_after_chan_press();
    virtual void on_after_swap_press();

    void set_chan_press(bool pressed);
    void set_swap_press(bool pressed);
    unsigned get_device_number() const;
    // Steps of 1000 (MHz, 118 to 136 wrapping), 25 and 5 (8.33 kHz channels) kHz; the kHz
    // steps never carry into the MHz. Any other step leaves f unchanged.
    int increase_frequency(int f, int step) const;
    int decrease_frequency(int f, int step) const;
    float get_elapsed_time() const;
    float get_inactivity_time() const;
    float get_chan_press_elapsed_time() const;
    float get_swap_press_elapsed_time() const;
    bool is_swap_pressed() const;
    bool is_chan_pressed() const;

protected:
    ISimAdapter& get_adapter() const;
    DataId get_active_id() const;
    DataId get_standby_id() const;
    int get_host_active() const;
    int get_host_standby() const;
    // The knob step in kHz.
    static int small_step(bool pulled);
    // Moves the host frequency by one knob step.
    void step_host(DataId id, bool up, int step);
    void swap_host_frequencies();

private:
    ISimAdapter& mAdapter;
    unsigned mNumber;
    float mElapsed = 0.0f;
    float mInactivity = 0.0f;
    PanelButton mSwap;
    PanelButton mChan;
};

} // namespace ZYR
