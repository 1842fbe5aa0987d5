#pragma once

#include "core/IStateful.h"
#include "core/IUpdate.h"
#include "engine/MagnetoForcing.h"

namespace ZYR {

class ISimAdapter;

// Keeps one engine's magneto key (and the aircraft's two extra magneto switches, where
// it has them) from one flight to the next, and switches the magnetos on for a flight
// that starts running or in the air.
class IgnitionKeys : public IStateful, public IUpdate
{
public:
    IgnitionKeys(ISimAdapter& adapter, unsigned engine_number);
    ~IgnitionKeys() override;

    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

private:
    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    MagnetoForcing mForcing;
};

} // namespace ZYR
