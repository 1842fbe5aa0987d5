#pragma once

#include "core/system/System.h"

namespace ZYR {

// The protective cover of one engine on a parked aircraft: fitted on a new aircraft,
// kept in the state file, and off by itself once the engine runs.
class NacellesCover : public System
{
public:
    NacellesCover(ISimAdapter& adapter, unsigned engine);
    ~NacellesCover() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

    bool is_nacelles_cover_visible() const;
    void set_nacelles_cover_visible(bool visible);
    unsigned get_engine_number() const;

private:
    unsigned mEngineNumber;
    bool mNacellesCoverVisible = true;
};

} // namespace ZYR
