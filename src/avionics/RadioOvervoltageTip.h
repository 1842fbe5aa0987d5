#pragma once

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class Alternator;
class AvionicsComponent;
class ISimAdapter;

// Shown for 20 s after the alternators started or stopped while the component ran;
// withdrawn while the component fails.
class RadioOvervoltageTip : public IUpdate, public IMessenger
{
public:
    RadioOvervoltageTip(const ISimAdapter& adapter, const AvionicsComponent& component, const Alternator& alternator);
    RadioOvervoltageTip(const ISimAdapter& adapter, const AvionicsComponent& component, const Alternator& first,
                        const Alternator& second);
    ~RadioOvervoltageTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const AvionicsComponent& mComponent;
    const Alternator& mFirst;
    const Alternator* mSecond = nullptr;
    const ISimAdapter& mAdapter;
    double mShownSince = -1.0;
    bool mAlternatorsWereRunning = false;
    bool mComponentWasRunning = false;
};

} // namespace ZYR
