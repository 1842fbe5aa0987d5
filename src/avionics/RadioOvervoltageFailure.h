#pragma once

#include <string>

#include "core/IFailure.h"
#include "core/IUpdate.h"

namespace ZYR {

class Alternator;
class AvionicsComponent;
class ISimAdapter;

// Fails one avionics component at random when the alternator starts or stops while the
// component runs. Both must be named before this is made: the texts are built from them.
class RadioOvervoltageFailure : public IFailure, public IUpdate
{
public:
    RadioOvervoltageFailure(const ISimAdapter& adapter, const AvionicsComponent& component,
                            const Alternator& alternator, float percent);
    ~RadioOvervoltageFailure() override;

    bool is_failing() const override;
    const char* get_message() const override;
    const char* get_description() const override;
    void update(float dt) override;

private:
    const ISimAdapter& mAdapter;
    const Alternator& mAlternator;
    const AvionicsComponent& mComponent;
    std::string mMessage;
    std::string mDescription;
    bool mFailingNow = false;
    bool mAlternatorWasRunning = false;
    bool mComponentWasRunning = false;
    float mPercent;
};

} // namespace ZYR
