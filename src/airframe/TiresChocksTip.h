#pragma once
#include <functional>

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class Tire;

// Reminds the pilot of a chock left in place once the battery is on or an engine runs.
class TiresChocksTip : public IMessenger, public IUpdate
{
public:
    // walkaround_running: whether the walk-around is on (the aircraft passes its own).
    TiresChocksTip(const Tire& tire, std::function<bool()> walkaround_running, const ISimAdapter& adapter);
    ~TiresChocksTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const Tire& mTire;
    std::function<bool()> mWalkAroundRunning;
    const ISimAdapter& mSimAdapter;
    double mEventTime = -1.0;
};

} // namespace ZYR
