#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

class WeightAndBalance;

// Tells its callbacks when the rules switch a tank or an envelope of the model on or off:
// once, at the first update that sees it.
class WeightAndBalanceMonitor : public IUpdate
{
public:
    using Callback = std::function<void(std::int64_t)>;

    explicit WeightAndBalanceMonitor(const WeightAndBalance& model);
    ~WeightAndBalanceMonitor() override;

    void update(float dt) override;
    // Kept until the monitor is destroyed.
    void add_callback(Callback callback, std::int64_t argument);
    bool state_has_changed() const;
    void update_state();
    void execute_callbacks() const;

private:
    bool mStarted = false;
    const WeightAndBalance& mModel;
    std::vector<Callback> mCallbacks;
    std::vector<std::int64_t> mArguments;
    std::vector<bool> mTankStates;
    std::vector<bool> mEnvelopeStates;
};

} // namespace ZYR
