#pragma once

#include "core/IRatioProvider.h"
#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

// A light whose switch is a host int (navigation, beacon, strobe, landing, taxi) or one
// element of a host float array (a landing light of a pair, a dimmer). The host's standard
// lights are switched through the host's own light commands, as the pilot's switch does.
class Light : public System, public IRatioProvider
{
public:
    // The int-scalar form.
    Light(ISimAdapter& adapter, const char* name, DataId switch_id);
    // The float-array form, element index.
    Light(ISimAdapter& adapter, const char* name, DataId switch_id, int index);
    ~Light() override;

    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

    void set_power_source(const IRatioProvider& power);
    void set_switch(bool on);

protected:
    DataId get_switch_id() const;

private:
    bool is_unpowered() const;

    const IRatioProvider* mPower = nullptr;
    int mIndex;
    DataId mSwitch;
    float mPendingArray = -1.0f;
    float mCurrentArray = -1.0f;
    int mPendingScalar = -1;
    int mCurrentScalar = -1;
};

} // namespace ZYR
