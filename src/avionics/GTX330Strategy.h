#pragma once

#include <string>

#include "core/IUpdate.h"

namespace ZYR {

class Color;
class IGraphicsAdapter;
class ISimAdapter;

// One screen or function page of the transponder panel: it is given the panel's keys and
// draws itself into the panel's display rectangle (x left, y top, y growing upwards).
// Every key does nothing here.
class GTX330Strategy : public IUpdate
{
public:
    explicit GTX330Strategy(ISimAdapter& adapter);
    ~GTX330Strategy() override;
    GTX330Strategy(const GTX330Strategy&) = delete;
    GTX330Strategy& operator=(const GTX330Strategy&) = delete;

    void update(float dt) override;
    virtual void on_digit_press(unsigned digit);
    virtual void on_alt_press();
    virtual void on_vfr_press();
    virtual void on_func_press();
    virtual void on_clr_press();
    virtual void on_crsr_press();
    virtual void on_startstop_press();
    virtual void on_stdby_press();
    virtual void on_long_stdby_press();
    virtual void draw(int x, int y, int width, int height);
    virtual int get_next_mode() const;
    virtual void deactivate();

    // A screen with focus is editing a value and takes the digit keys.
    void focus();
    void blur();
    bool has_focus() const;

    // The light green of the cursor cells and the reply light.
    static const Color HIGHLIGHT;

protected:
    ISimAdapter& get_adapter() const;
    // Null when the host gives none.
    IGraphicsAdapter* graphics() const;
    // Alpha blending only, before a filled cell.
    void set_blending_state() const;
    // The pressure altitude in feet from the host's elevation and sea-level pressure.
    double pressure_altitude_ft() const;
    // Hours, minutes and seconds, the seconds rounded by the format ("00:59:60" just short of an hour).
    static std::string format_time(float seconds);
    // One blink cycle a second: rises in the second half of each half-second pair, falls in the first.
    void step_blink(float& blink, float dt) const;

private:
    ISimAdapter& mSimAdapter;
    bool mHasFocus = false;
};

} // namespace ZYR
