#pragma once

#include "core/IActivated.h"
#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// One consumer's current on the host's plug-in bus load: each bus load replaces only its
// own share of the shared element.
class BusLoad : public IUpdate, public IActivated
{
public:
    BusLoad(ISimAdapter& adapter, const IRatioProvider& consumer, float amperes);
    ~BusLoad() override;

    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

    float get_contribution() const;

private:
    ISimAdapter& mAdapter;
    const IRatioProvider& mConsumer;
    float mAmperes;
    float mContribution = 0.0f;
};

} // namespace ZYR
