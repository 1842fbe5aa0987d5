#pragma once

#include "core/IStateful.h"

namespace ZYR {

class ISimAdapter;

// The condition lever of a turboprop on the host's mixture lever: cut-off, low idle and
// high idle, with the host's idle high/low toggle mapped onto it.
class TurbineMixtureSystem : public IStateful
{
public:
    enum Conditioning {
        CUT_OFF = 0,
        LOW_IDLE = 1,
        HIGH_IDLE = 2
    };

    TurbineMixtureSystem(ISimAdapter& adapter, unsigned engine_number, float low_idle_max);
    ~TurbineMixtureSystem() override;

    TurbineMixtureSystem(const TurbineMixtureSystem&) = delete;
    TurbineMixtureSystem& operator=(const TurbineMixtureSystem&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    Conditioning get_conditioning() const;
    void set_conditioning(Conditioning conditioning);
    unsigned get_engine_number() const;

private:
    float lever() const;
    void set_lever(float value);

    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    float mLowIdleMax;
    unsigned mToggleHandle = 0;
};

} // namespace ZYR
