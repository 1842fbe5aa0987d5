#pragma once

#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

class Alternator;
class ISimAdapter;

// The low-voltage annunciators over several alternators: off as soon as one of them runs
// healthily. Updated after the alternators, so that it has the last word in the frame.
class LowVoltsWarning : public IUpdate
{
public:
    explicit LowVoltsWarning(ISimAdapter& adapter);
    ~LowVoltsWarning() override;

    void update(float dt) override;
    void add_alternator(const Alternator& alternator);

private:
    ISimAdapter& mAdapter;
    std::vector<const Alternator*> mAlternators;
};

} // namespace ZYR
