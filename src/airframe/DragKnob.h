#pragma once
#include <string>

#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "host/CommandId.h"

namespace ZYR {

class ISimAdapter;

// A knob turned by dragging: each change of its whole value runs the host's
// up or down command once; it settles into -72..72 after the drag.
class DragKnob : public IUpdate, public ISystemVisitable
{
public:
    DragKnob(ISimAdapter& adapter, CommandId up, CommandId down, const char* id);
    ~DragKnob() override;

    void set_knob_value(float value);
    float get_knob_value() const;
    const char* get_id() const;
    void update(float dt) override;
    void accept(ISystemVisitor& visitor) override;

private:
    std::string mId;
    ISimAdapter& mSimAdapter;
    CommandId mUp;
    CommandId mDown;
    float mValue = 0.0f;
    float mLastChange = 0.0f;
};

} // namespace ZYR
