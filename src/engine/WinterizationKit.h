#pragma once

#include "core/system/System.h"

namespace ZYR {

// The cold-weather kit of an aircraft: while mounted the host lets the heads run hotter
// by a factor, and the CHT algorithm warms them. The host's own maximum is read once, at
// the first mounting, and put back when the kit comes off or the plug-in stops.
class WinterizationKit : public System
{
public:
    WinterizationKit(ISimAdapter& adapter, float max_cht_mult);
    ~WinterizationKit() override;

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    void enable(bool on);

private:
    float mMaxChtMult;
    float mSavedMaxCht = 0.0f;
    bool mMaxChtSaved = false;
    bool mMounted = false;
};

} // namespace ZYR
