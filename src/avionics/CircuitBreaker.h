#pragma once

#include <memory>
#include <string>

#include "core/IRatioProvider.h"
#include "core/system/System.h"

namespace ZYR {

class ISound;

// A pull-out breaker: passes its upstream power while pushed in. Moving it in the cockpit
// clicks, but only with every engine stopped.
class CircuitBreaker : public System, public IRatioProvider
{
public:
    CircuitBreaker(ISimAdapter& adapter, const IRatioProvider& upstream, const char* name);
    ~CircuitBreaker() override;

    void accept(ISystemVisitor& visitor) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

    bool is_switch_on() const;
    void set_switch(bool in);
    const char* get_dataref_id() const;

private:
    std::string mName;
    const IRatioProvider& mUpstream;
    std::unique_ptr<ISound> mClick;
    bool mSoundCreated = false;
    bool mIn = true;
};

} // namespace ZYR
