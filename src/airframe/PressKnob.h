#pragma once
#include <string>

#include "core/ISystemVisitable.h"
#include "host/CommandId.h"

namespace ZYR {

class ISimAdapter;

// The press of a push knob: 1 while its host command is held, for the cockpit's animation.
class PressKnob : public ISystemVisitable
{
public:
    PressKnob(ISimAdapter& adapter, CommandId command, const char* id);
    ~PressKnob() override;
    PressKnob(const PressKnob&) = delete;
    PressKnob& operator=(const PressKnob&) = delete;

    float get_press_ratio() const;
    const char* get_id() const;
    void accept(ISystemVisitor& visitor) override;

private:
    std::string mId;
    ISimAdapter& mSimAdapter;
    float mPressRatio = 0.0f;
    unsigned mHandle = 0;
};

} // namespace ZYR
