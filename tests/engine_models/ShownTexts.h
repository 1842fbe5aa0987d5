#pragma once

#include <string>
#include <vector>

#include "core/IMessageQueue.h"
#include "core/IMessenger.h"

namespace ZYR::EngineTest {

using Texts = std::vector<std::string>;

// The on-screen texts as the pilot sees them change: each new set of texts once.
class ShownTexts : public IMessageQueue
{
public:
    void add_messenger(const IMessenger& messenger) override { mMessengers.push_back(&messenger); }
    void poll()
    {
        std::string now;
        char buffer[IMessenger::BUFFER_SIZE];
        for (const IMessenger* m : mMessengers) {
            if (m->get_message(buffer) > 0)
                now += (now.empty() ? "" : " + ") + std::string(buffer);
        }
        if (now != mLast && !now.empty())
            texts.push_back(now);
        mLast = now;
    }
    // Forgets the messengers and what they showed.
    void reset()
    {
        mMessengers.clear();
        mLast.clear();
        texts.clear();
    }
    std::size_t messenger_count() const { return mMessengers.size(); }
    Texts texts;

private:
    std::vector<const IMessenger*> mMessengers;
    std::string mLast;
};

} // namespace ZYR::EngineTest
