#pragma once

#include "core/IMaxRatioRequest.h"
#include "core/IMessenger.h"
#include "core/IRatioProvider.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"

namespace ZYR {

class Cylinders;
class ISimAdapter;
class Starter;

// The guarded booster-coil switch of a radial engine: below 200 rpm the engine fires
// only with the powered coil on; once it runs, a coil left on spoils the combustion.
class BoosterCoil : public IStateful,
                    public IMaxRatioRequest,
                    public ISystemVisitable,
                    public IRatioProvider,
                    public IMessenger
{
public:
    BoosterCoil(ISimAdapter& adapter, const Cylinders& cylinders, const Starter& starter, const IRatioProvider& power);
    ~BoosterCoil() override;

    BoosterCoil(const BoosterCoil&) = delete;
    BoosterCoil& operator=(const BoosterCoil&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    float get_max_allowed_ratio() const override;
    float get_ratioprovider_value() const override;
    void accept(ISystemVisitor& visitor) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    // Switching on also opens the cover.
    void set_switch(bool on);
    bool get_switch() const;
    // Closing the cover also switches off.
    void set_cover(bool open);
    bool get_cover() const;
    bool is_bad_combustion() const;
    unsigned get_engine_number() const;

private:
    bool turning() const;
    bool powered() const;

    ISimAdapter& mAdapter;
    const Cylinders& mCylinders;
    const Starter& mStarter;
    const IRatioProvider& mPower;
    bool mSwitchOn = false;
    bool mCoverOpen = false;
    unsigned mOnHandle = 0;
    unsigned mOffHandle = 0;
    unsigned mToggleHandle = 0;
};

} // namespace ZYR
