/*
 * Exercises messaging with other plug-ins in both directions. Incoming messages are handed to the
 * adapter, which passes them to the callbacks of the references whose plug-in sent them. Outgoing
 * messages wait in a queue and leave when a frame reaches the host's window phase, so tests send,
 * run a frame and then read the peer's inbox. Sending is allowed from several threads, but the
 * host itself is called only from the thread that runs the frames.
 */
#include "host/xplane/XPlanePluginsAdapter.h"

#include <StandinHost.h>
#include <XPLMPlugin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/IPluginRef.h"
#include "host/xplane/XPlaneAdapter.h"

using namespace ZYR;
using zyr_standin::Host;

namespace {

class PluginsAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host::get().reset();
        career = Host::get().add_peer("Career", "test.career");
        other = Host::get().add_peer("Other", "test.other");
        adapter = std::make_unique<XPlanePluginsAdapter>();
    }
    void TearDown() override
    {
        // The adapter goes while the host still has its state, since it has a draw callback to
        // take back.
        adapter.reset();
        Host::get().reset();
    }
    std::vector<int> inbox_messages(XPLMPluginID peer) const
    {
        std::vector<int> out;
        for (auto& m : Host::get().inbox(peer))
            out.push_back(m.message);
        return out;
    }

    XPLMPluginID career = -1;
    XPLMPluginID other = -1;
    std::unique_ptr<XPlanePluginsAdapter> adapter;
};

struct Received {
    long message;
    void* param;
    std::string by;
};

} // namespace

TEST_F(PluginsAdapterTest, UnknownSignatureGivesNullAndEveryFindANewReference)
{
    EXPECT_EQ(nullptr, adapter->find_plugin("test.absent"));
    EXPECT_EQ(nullptr, adapter->find_plugin(nullptr));
    IPluginRef* a = adapter->find_plugin("test.career");
    IPluginRef* b = adapter->find_plugin("test.career");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    // Two finds give separate references, so each owner can manage its own callbacks.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->enabled());
    // Both references were made before this, so b has to ask the host for the present state
    // instead of remembering it.
    XPLMDisablePlugin(career);
    EXPECT_FALSE(b->enabled());
}

TEST_F(PluginsAdapterTest, MessagesFanOutByRegistrationAndSender)
{
    IPluginRef* a = adapter->find_plugin("test.career");
    IPluginRef* b = adapter->find_plugin("test.career");
    IPluginRef* o = adapter->find_plugin("test.other");
    std::vector<Received> got;
    // Makes a callback that notes who received what. The label is captured by value because the
    // parameter is gone once record returns.
    auto record = [&got](const char* by) {
        return [&got, by](long message, void* param) { got.push_back({message, param, by}); };
    };
    a->register_message_callback(record("a1"));
    a->register_message_callback(nullptr); // skipped
    b->register_message_callback(record("b1"));
    const unsigned a2 = a->register_message_callback(record("a2"));
    o->register_message_callback(record("o"));
    EXPECT_NE(0u, a2);

    int payload = 7;
    adapter->on_message_received(career, 0x8000, &payload);
    adapter->on_message_received(12345, 0x8001, nullptr); // nobody's sender
    ASSERT_EQ(3u, got.size());
    // The order goes by reference first and by registration within it: "b1" was registered before
    // "a2" but comes after it, because a was found before b.
    const char* order[] = {"a1", "a2", "b1"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i], got[i].by);
        EXPECT_EQ(0x8000, got[i].message);
        EXPECT_EQ(&payload, got[i].param);
    }

    got.clear();
    // Removing one callback leaves the other one on the same reference, and those on b, in place.
    a->remove_message_callback(a2);
    adapter->on_message_received(other, 3, nullptr);
    adapter->on_message_received(career, 4, nullptr);
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ("o", got[0].by);
    EXPECT_EQ("a1", got[1].by);
    EXPECT_EQ("b1", got[2].by);
}

TEST_F(PluginsAdapterTest, CallbackChangesDuringAFanOut)
{
    // An owner going away removes its callback from inside another callback;
    // a callback registered during the fan-out waits for the next message.
    IPluginRef* ref = adapter->find_plugin("test.career");
    std::vector<std::string> got;
    // Captured by reference, since the handle is known only after the first callback has been
    // registered.
    unsigned doomed = 0;
    ref->register_message_callback([&](long, void*) {
        got.push_back("first");
        ref->remove_message_callback(doomed);
        ref->register_message_callback([&](long, void*) { got.push_back("late"); });
    });
    auto owner = std::make_unique<std::string>("owner");
    // Reads through owner, which is released below. Running this callback after its removal would
    // dereference a null pointer.
    doomed = ref->register_message_callback([&](long, void*) { got.push_back(*owner); });
    adapter->on_message_received(career, 1, nullptr);
    owner.reset();
    EXPECT_EQ((std::vector<std::string>{"first"}), got);
    got.clear();
    adapter->on_message_received(career, 2, nullptr);
    // On the second message "first" runs again and registers another "late". Only the one left
    // from the first message runs now, so "late" appears once.
    EXPECT_EQ((std::vector<std::string>{"first", "late"}), got);
}

TEST_F(PluginsAdapterTest, QueuedMessagesLeaveAtTheNextWindowPhaseInOrder)
{
    IPluginRef* ref = adapter->find_plugin("test.career");
    int value = 5;
    // Sent without a size, the pointer itself travels, and the inbox shows the same address. The
    // caller has to keep the value alive until the frame has run.
    ref->send_message(10, &value);
    ref->send_message(11, nullptr);
    EXPECT_TRUE(inbox_messages(career).empty());

    // Only the window phase sends.
    XPlanePluginRef::invoke(45, 0, ref);
    EXPECT_TRUE(inbox_messages(career).empty());

    Host::get().run_frame();
    auto inbox = Host::get().inbox(career);
    ASSERT_EQ(2u, inbox.size());
    EXPECT_EQ(10, inbox[0].message);
    EXPECT_EQ(&value, inbox[0].param);
    EXPECT_EQ(11, inbox[1].message);
    EXPECT_TRUE(inbox_messages(other).empty());

    // A second frame finds the queue empty; nothing is delivered twice.
    Host::get().run_frame();
    EXPECT_EQ(2u, Host::get().inbox(career).size());
}

TEST_F(PluginsAdapterTest, MessageQueuedWhileSendingWaitsForTheNextFrame)
{
    IPluginRef* ref = adapter->find_plugin("test.career");
    // The receiver runs in the middle of delivery and sends again through the same reference. The
    // new message must not join the batch being sent, and a non-recursive lock held during
    // delivery would hang here.
    Host::get().set_peer_receiver(career, [ref](XPLMPluginID, int message, void*) {
        if (message == 1)
            ref->send_message(2, nullptr);
    });
    ref->send_message(1, nullptr);
    Host::get().run_frame();
    EXPECT_EQ((std::vector<int>{1}), inbox_messages(career));
    Host::get().run_frame();
    EXPECT_EQ((std::vector<int>{1, 2}), inbox_messages(career));
}

TEST_F(PluginsAdapterTest, QueuedMessageCarriesItsOwnCopyOfThePayload)
{
    IPluginRef* ref = adapter->find_plugin("test.career");
    std::vector<std::string> seen;
    Host::get().set_peer_receiver(career, [&seen](XPLMPluginID, int, void* param) {
        seen.push_back(param ? static_cast<const char*>(param) : "(null)");
    });
    {
        char text[32];
        std::strcpy(text, "{\"pay\":120}");
        // The size makes the reference copy the bytes. The + 1 takes in the terminator, which the
        // receiver needs to read the text as a string.
        ref->send_message(7, text, std::strlen(text) + 1);
        std::strcpy(text, "overwritten");
    } // the sender's buffer is gone before the frame
    // A null payload of size 0 must still arrive as null, not as a pointer to an empty copy.
    ref->send_message(8, nullptr, 0);
    Host::get().run_frame();
    EXPECT_EQ((std::vector<std::string>{"{\"pay\":120}", "(null)"}), seen);
}

TEST_F(PluginsAdapterTest, SendsFromSeveralThreadsAllArriveOncePerFrameInQueueOrder)
{
    IPluginRef* ref = adapter->find_plugin("test.career");
    constexpr int threads = 4;
    constexpr int per_thread = 250;
    std::vector<std::pair<int, std::string>> seen;
    Host::get().set_peer_receiver(career, [&seen](XPLMPluginID, int message, void* param) {
        seen.emplace_back(message, static_cast<const char*>(param));
    });

    // Holds the workers back until all have been started, so that their sends really overlap.
    std::atomic<bool> go{false};
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        workers.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < per_thread; ++i) {
                const std::string text = std::to_string(t) + ":" + std::to_string(i);
                // The number carries thread and position: thread 2, message 17 is 2017, and
                // dividing by 1000 gives back 2 with remainder 17. This needs per_thread to stay
                // at 1000 or below.
                ref->send_message(t * 1000 + i, text.c_str(), text.size() + 1);
            }
            ++done;
        });
    }
    go = true;
    // Frames run while the workers send: each drains what was queued so far.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline ends the loop if a worker gets stuck, though the join below would still wait
    // for it.
    while (done < threads && std::chrono::steady_clock::now() < end)
        Host::get().run_frame();
    for (auto& w : workers)
        w.join();
    // Picks up messages queued after the last frame of the loop had drained the queue.
    Host::get().run_frame();

    ASSERT_EQ(size_t(threads * per_thread), seen.size());
    // Holds the next expected position for each thread. Messages of different threads may mix
    // freely, but those of one thread must keep their order without gaps.
    std::vector<int> next(threads, 0);
    for (auto& [message, text] : seen) {
        const int t = message / 1000;
        const int i = message % 1000;
        ASSERT_EQ(next[t], i) << "thread " << t << " out of order";
        ++next[t];
        EXPECT_EQ(std::to_string(t) + ":" + std::to_string(i), text);
    }
    const size_t total = seen.size();
    Host::get().run_frame();
    EXPECT_EQ(total, seen.size());
    EXPECT_EQ(0, Host::get().foreign_thread_calls()); // workers never touch the host
}

TEST_F(PluginsAdapterTest, DestroyedAdapterNeverSendsWhatWasQueued)
{
    IPluginRef* ref = adapter->find_plugin("test.career");
    ref->send_message(1, nullptr);
    ref->send_message(2, "abc", 4);
    // Both kinds of message, with and without a copied payload, are still queued at this point and
    // are dropped with the adapter.
    adapter.reset();
    Host::get().run_frames(2); // the draw callback is gone too
    EXPECT_TRUE(Host::get().inbox(career).empty());
}

TEST_F(PluginsAdapterTest, HostAdapterPassesEveryHostMessageOn)
{
    XPlaneAdapter host_adapter;
    IPluginsAdapter* plugins = host_adapter.get_plugins_adapter();
    ASSERT_NE(nullptr, plugins);
    IPluginRef* ref = plugins->find_plugin("test.career");
    ASSERT_NE(nullptr, ref);
    std::vector<long> got;
    ref->register_message_callback([&got](long message, void*) { got.push_back(message); });
    host_adapter.on_message_received(other, 1, nullptr);
    host_adapter.on_message_received(career, 2, nullptr);
    // Message 1 came from the other plug-in, so the reference to "test.career" sees only 2.
    EXPECT_EQ((std::vector<long>{2}), got);
    ref->send_message(3, nullptr);
    // The full host adapter also delivers outgoing messages at the frame, with no extra call.
    Host::get().run_frame();
    EXPECT_EQ((std::vector<int>{3}), inbox_messages(career));
}
