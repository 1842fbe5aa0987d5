#pragma once

#include <string>
#include <vector>

#include "core/IMessenger.h"
#include "ui/MessageQueue.h"

namespace ZYRTest {

// The tips an aircraft registers, read as the message strip reads them.
struct RegisteredTips : ZYR::MessageQueue {
    using ZYR::MessageQueue::MessageQueue;
    std::vector<const ZYR::IMessenger*> added;
    void add_messenger(const ZYR::IMessenger& messenger) override { added.push_back(&messenger); }
    // Each text shown now, one a line.
    std::string shown() const
    {
        std::string texts;
        for (const ZYR::IMessenger* messenger : added) {
            char buffer[ZYR::IMessenger::BUFFER_SIZE] = {};
            if (messenger->get_message(buffer) > 0) {
                texts += std::string(buffer) + "\n";
            }
        }
        return texts;
    }
};

} // namespace ZYRTest
