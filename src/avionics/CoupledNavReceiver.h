#pragma once

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// Keeps one element of the host's NAV frequency array equal to another, every frame
// the simulator is not paused.
class CoupledNavReceiver : public IUpdate
{
public:
    CoupledNavReceiver(ISimAdapter& adapter, unsigned from, unsigned to);
    ~CoupledNavReceiver() override;

    void update(float dt) override;

private:
    ISimAdapter& mAdapter;
    unsigned mFrom;
    unsigned mTo;
};

} // namespace ZYR
