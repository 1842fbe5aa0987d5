#pragma once

#include <functional>

#include "core/IUpdate.h"

namespace ZYR {

// Calls back when a watched number changes; a change while suspended is absorbed.
class LambdaObserver : public IUpdate
{
public:
    LambdaObserver(std::function<float()> getter, std::function<void()> callback);
    ~LambdaObserver() override;

    void update(float dt) override;
    void suspend();
    void resume();

private:
    std::function<void()> m_callback;
    std::function<float()> m_getter;
    float m_last = 0.0f;
    bool m_seen = false;
    bool m_suspended = false;
};

} // namespace ZYR
