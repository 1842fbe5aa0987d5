#pragma once

#include <string>

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

// One step of an automatic start: shows its message while it waits its delay,
// then acts (possibly over many frames) until it calls end().
class AutomaticAction : public IUpdate, public IMessenger
{
public:
    AutomaticAction();
    ~AutomaticAction() override;
    AutomaticAction(const AutomaticAction&) = delete;
    AutomaticAction& operator=(const AutomaticAction&) = delete;

    void update(float dt) override;
    // The step to run after this frame: this one while it runs, else its successor.
    virtual AutomaticAction* get_next();
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    virtual void update_action(float dt);
    virtual bool is_active() const;

    void set_delay(float seconds);
    void set_message(const char* text);
    const char* get_message() const;
    bool has_message() const;
    void end();
    bool is_running() const;

protected:
    // Ready to run again from its delay.
    void rewind();

private:
    std::string mMessage;
    bool mHasMessage = false;
    bool mRunning = false;
    bool mEnded = false;
    float mDelay = 0.0f;
    float mElapsed = 0.0f;
};

} // namespace ZYR
