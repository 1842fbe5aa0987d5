#pragma once

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class IRatioProvider;
class IRunnable;

// The engine-driven generator n over the host's: it runs while its engine runs, the host
// generator switch is on and its field switch (if any) is on. It drives the generator-off
// and low-voltage annunciators and fails the host generator while the field is off.
class Alternator : public System
{
public:
    Alternator(ISimAdapter& adapter, const IRunnable& engine, unsigned number);
    ~Alternator() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    void set_force_on(bool force);
    void set_field_ratioprovider(const IRatioProvider& field);
    bool is_switch_on() const;
    unsigned get_number() const;

private:
    const IRunnable& mEngine;
    const IRatioProvider* mField = nullptr;
    DataId mFailureId;
    bool mForceOn = false;
    int mHeldFailure = -1;
    unsigned mNumber;
};

} // namespace ZYR
