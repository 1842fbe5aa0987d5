#pragma once

#include <vector>

#include "engine_models/TCMInjectedEngine.h"

namespace ZYR::TCM {

// The Continental IO-550-C of the Baron, one per wing: 300 hp at 2700 rpm, feathering propeller.
class IO550C : public TCMInjectedEngine
{
public:
    IO550C(ISimAdapter& adapter, const FuelSelector& selector, const Battery& battery, float x, float y, float z);
    ~IO550C() override;

    void update(float dt) override;
    // The parts each frame steps, in the order it steps them.
    std::vector<IUpdate*> get_frame_order() const;

    // The engines' rigging differences, felt while the user's engine-differences setting is on.
    void set_prop_governor_rpm_diff(float rpm);
    void set_mixture_ratio_diff(float diff);
    // Kept and saved with the throttle lever; the throttle itself does not use it.
    void set_throttle_ratio_diff(float diff);
    // This engine's governor follows the other's while the propeller synchroniser is on.
    void slave_prop_governor_to(const IO550C& master);
    // Makes both engines a twin's and starts the other engine after this one's start.
    void set_next_engine(IO550C& next);

private:
    template <class Step>
    void for_each_frame_part(Step& step) const;
    static Tuning tuning();
};

} // namespace ZYR::TCM
