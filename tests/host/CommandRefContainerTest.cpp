/*
 * Checks the handler list of one command: add stores a handler under a handle, fan_out passes a
 * phase to the handlers in the order they were added, and remove takes one out by its handle.
 * fan_out answers true if a handler returned COMMAND_HANDLED, but that answer does not end the
 * walk. The harder cases change the list from inside a running handler, or start a second fan-out
 * there. Handlers record their calls in a vector, so both order and number are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/CommandRefContainer.h"

namespace ZYR {
namespace {

using Phase = ISimAdapter::CommandPhase;
using Result = ISimAdapter::CommandResult;

TEST(CommandRefContainer, EveryHandlerRunsAndOneHandledStopsTheHost)
{
    struct Case {
        std::vector<Result> answers;
        bool handled;
    } cases[] = {
        {{}, false},
        {{Result::COMMAND_CONTINUE_HOST}, false},
        {{Result::COMMAND_CONTINUE_HOST, Result::COMMAND_HANDLED}, true},
        {{Result::COMMAND_HANDLED, Result::COMMAND_CONTINUE_HOST}, true},
        {{Result::COMMAND_CONTINUE_HOST, Result::COMMAND_CONTINUE_HOST}, false},
        {{Result::COMMAND_HANDLED, Result::COMMAND_HANDLED, Result::COMMAND_CONTINUE_HOST}, true},
    };
    for (const Case& c : cases) {
        CommandRefContainer entry;
        std::vector<int> order;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const Result answer = c.answers[i];
            entry.add(static_cast<unsigned int>(i + 1), [&order, i, answer](Phase phase) {
                // One number holds both the position and the phase: the third handler records 20
                // plus the phase.
                order.push_back(static_cast<int>(i) * 10 + phase);
                return answer;
            });
        }
        // The trace below must list all handlers even where an early one answered COMMAND_HANDLED.
        EXPECT_EQ(c.handled, entry.fan_out(Phase::COMMAND_END)) << c.answers.size();
        std::vector<int> expected;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            expected.push_back(static_cast<int>(i) * 10 + Phase::COMMAND_END);
        }
        EXPECT_EQ(expected, order);
    }
}

// What a handler does to the list while the fan-out walks it.
TEST(CommandRefContainer, HandlersChangingTheListDuringAFanOut)
{
    enum Action {
        REMOVE_SELF,
        REMOVE_NEXT,
        REMOVE_PREVIOUS,
        ADD_ONE,
        REMOVE_ALL
    };
    // The numbers are those the three handlers record. Handler 2 carries out the action in each
    // walk it takes part in. With REMOVE_NEXT, 3 is detached before its turn, so even the first
    // walk gives 1, 2; with REMOVE_PREVIOUS, 1 has already run and is missing from the second walk
    // alone.
    struct Case {
        Action action;
        std::vector<int> first_walk;
        std::vector<int> second_walk;
    } cases[] = {
        {REMOVE_SELF, {1, 2, 3}, {1, 3}},   {REMOVE_NEXT, {1, 2}, {1, 2}}, {REMOVE_PREVIOUS, {1, 2, 3}, {2, 3}},
        {ADD_ONE, {1, 2, 3}, {1, 2, 3, 4}}, // the one added in the second walk waits
        {REMOVE_ALL, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        CommandRefContainer entry;
        std::vector<int> calls;
        // Follows the handles 1 to 3 in use. ADD_ONE adds a handler in each walk, under 4 and then
        // 5, and both record the number 4.
        unsigned int next_handle = 4;
        const auto plain = [&calls](int n) {
            // n is captured by value because it is gone once plain returns, while calls outlives
            // the handlers' use of it.
            return [&calls, n](Phase) {
                calls.push_back(n);
                return Result::COMMAND_CONTINUE_HOST;
            };
        };
        entry.add(1, plain(1));
        // Placed in the middle, so that it has a neighbour on each side to remove.
        entry.add(2, [&](Phase) {
            calls.push_back(2);
            switch (c.action) {
                case REMOVE_SELF:
                    entry.remove(2);
                    break;
                case REMOVE_NEXT:
                    entry.remove(3);
                    break;
                case REMOVE_PREVIOUS:
                    entry.remove(1);
                    break;
                case ADD_ONE:
                    entry.add(next_handle++, plain(4));
                    break;
                case REMOVE_ALL:
                    // This includes the handler now running, so its removal must not destroy it
                    // before it returns.
                    for (unsigned int h = 1; h <= 3; ++h) {
                        entry.remove(h);
                    }
                    break;
            }
            return Result::COMMAND_CONTINUE_HOST;
        });
        entry.add(3, plain(3));

        entry.fan_out(Phase::COMMAND_BEGIN);
        EXPECT_EQ(c.first_walk, calls) << c.action;
        calls.clear();
        entry.fan_out(Phase::COMMAND_BEGIN);
        EXPECT_EQ(c.second_walk, calls) << c.action;
        EXPECT_EQ(!c.second_walk.empty(), entry.has_handlers()) << c.action;
    }
}

TEST(CommandRefContainer, RemoveFindsAHandleOnce)
{
    CommandRefContainer entry;
    entry.add(7, [](Phase) { return Result::COMMAND_HANDLED; });
    EXPECT_FALSE(entry.remove(8));
    EXPECT_TRUE(entry.remove(7));
    // A handle that was removed is as unknown as 8 above.
    EXPECT_FALSE(entry.remove(7));
    EXPECT_FALSE(entry.has_handlers());
    EXPECT_FALSE(entry.fan_out(Phase::COMMAND_BEGIN));
}

// A handler that runs the same command again from inside (the host calls back).
TEST(CommandRefContainer, NestedFanOutFreesDetachedHandlersOnlyAtTheEnd)
{
    CommandRefContainer entry;
    int depth = 0;
    std::vector<int> calls;
    entry.add(1, [&](Phase) {
        calls.push_back(1);
        // The counter lets the first run alone go inside again; without it a handler still
        // attached would recurse without end.
        if (depth++ == 0) {
            entry.remove(1);
            entry.fan_out(Phase::COMMAND_CONTINUE); // must not free the running handler
        }
        return Result::COMMAND_CONTINUE_HOST;
    });
    entry.add(2, [&](Phase) {
        calls.push_back(2);
        return Result::COMMAND_HANDLED;
    });
    EXPECT_TRUE(entry.fan_out(Phase::COMMAND_BEGIN));
    // The outer walk calls 1, which detaches itself; the inner walk then skips it and calls 2;
    // back outside, the outer walk goes on to 2 again.
    EXPECT_EQ((std::vector<int>{1, 2, 2}), calls);
    EXPECT_TRUE(entry.has_handlers());
}

} // namespace
} // namespace ZYR
