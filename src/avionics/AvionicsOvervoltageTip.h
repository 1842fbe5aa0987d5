#pragma once

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class Alternator;
class Avionics;
class ISimAdapter;

// Shown for 20 s after the last running alternator stopped while the host's avionics
// power was on; withdrawn while the avionics master fails.
class AvionicsOvervoltageTip : public IUpdate, public IMessenger
{
public:
    AvionicsOvervoltageTip(const ISimAdapter& adapter, const Avionics& avionics, const Alternator& alternator);
    AvionicsOvervoltageTip(const ISimAdapter& adapter, const Avionics& avionics, const Alternator& first,
                           const Alternator& second);
    ~AvionicsOvervoltageTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const Avionics& mAvionics;
    const Alternator& mFirst;
    const Alternator* mSecond = nullptr;
    const ISimAdapter& mAdapter;
    double mShownSince = -1.0;
    bool mAlternatorsWereRunning = false;
};

} // namespace ZYR
