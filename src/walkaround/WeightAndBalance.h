#pragma once

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// The loading model of the aircraft. Only the frame of it that the aircraft
// configuration drives exists yet: no stations, so nothing is saved or applied.
class WeightAndBalance : public IStateful, public ISystemVisitable, public IUpdate
{
public:
    explicit WeightAndBalance(ISimAdapter& adapter);
    ~WeightAndBalance() override;
    WeightAndBalance(const WeightAndBalance&) = delete;
    WeightAndBalance& operator=(const WeightAndBalance&) = delete;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

private:
    ISimAdapter& mSimAdapter;
};

} // namespace ZYR
