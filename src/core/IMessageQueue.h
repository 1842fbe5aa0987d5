#pragma once

namespace ZYR {

class IMessenger;

class IMessageQueue
{
public:
    // Kept by reference; the messenger must outlive the queue's use of it.
    virtual void add_messenger(const IMessenger& messenger) = 0;
    virtual ~IMessageQueue() = default;
};

} // namespace ZYR
