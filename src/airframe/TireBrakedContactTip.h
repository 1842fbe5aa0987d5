/*
 * Pairs a detector, advanced by update(), with a const message query that reads nothing but the
 * stored time, so update() must run regularly for the tip to appear.
 */
#pragma once

#include "airframe/BrakedTouchdown.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

// Explains a touchdown on braked wheels for 20 s.
class TireBrakedContactTip : public IMessenger, public IUpdate
{
public:
    TireBrakedContactTip(const ISimAdapter& adapter, const Tire& tire, const BrakingSystem& brakes);
    ~TireBrakedContactTip() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

private:
    const ISimAdapter& mSimAdapter;
    BrakedTouchdown mTouchdown;
    // -1 means no braked touchdown so far, which TipMessage::write() answers with 0.
    double mEventTime = -1.0;
};

} // namespace ZYR
