#pragma once

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class PitotSystem;

// Warns a pilot who takes off with the pitot cover on.
class PitotCoverTip : public IMessenger, public IUpdate
{
public:
    PitotCoverTip(const PitotSystem& pitot, const ISimAdapter& adapter);
    ~PitotCoverTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const PitotSystem& mPitot;
    const ISimAdapter& mSimAdapter;
    double mEventTime = -1.0;
};

} // namespace ZYR
