#pragma once

#include "core/system/System.h"

namespace ZYR {

// The landing gear's struts: wear through the damages the aircraft attaches,
// fail, and are repaired in the hangar. Fixed gear as it is; the retractable
// gear adds its movement and sounds.
class LandingGear : public System
{
public:
    explicit LandingGear(ISimAdapter& adapter);
    ~LandingGear() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;
    virtual void load_sounds();
    virtual void unload_sounds();

private:
    bool mSoundsLoaded = false;
};

} // namespace ZYR
