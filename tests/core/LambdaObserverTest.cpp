/*
 * Checks an observer that reads a value through one lambda on update and calls a second lambda
 * when the value differs from the last one seen. While suspended it keeps following the value but
 * makes no call.
 */
#include <gtest/gtest.h>

#include "core/LambdaObserver.h"

using namespace ZYR;

TEST(LambdaObserverTest, CallsBackOnChangesOnly)
{
    struct Step {
        float value;
        const char* action; // "", "suspend" or "resume" before the update
        int calls;          // total after the update
    };
    const Step steps[] = {
        {1, "", 1},                                      // the first update always counts
        {1, "", 1},       {2, "", 2}, {3, "suspend", 2}, // absorbed while suspended
        {3, "resume", 2},                                // not reported after resume
        {4, "", 3},
    };
    float value = 0;
    int calls = 0;
    LambdaObserver observer([&] { return value; }, [&] { ++calls; });
    for (const auto& s : steps) {
        if (std::string(s.action) == "suspend") {
            observer.suspend();
        } else if (std::string(s.action) == "resume") {
            observer.resume();
        }
        // Set before the update, so the suspended update already takes in 3; after resume 3 is no
        // news, and only 4 raises the total to 3.
        value = s.value;
        observer.update(0.016f);
        EXPECT_EQ(calls, s.calls) << s.value << " " << s.action;
    }
}

TEST(LambdaObserverTest, SuspendedFirstUpdateIsAbsorbed)
{
    int calls = 0;
    LambdaObserver observer([] { return 5.0f; }, [&] { ++calls; });
    // The suspended update uses up the first report.
    observer.suspend();
    observer.update(0.1f);
    observer.resume();
    observer.update(0.1f);
    EXPECT_EQ(calls, 0);
}
