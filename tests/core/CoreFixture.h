/*
 * Gives core tests a controlled environment: a fake simulator, fresh settings, captured log,
 * seeded random numbers and a clock the test can move. The settings, time source, random source
 * and logger are reached through static calls, so the fixture resets them around a test to keep
 * one from affecting the next. The small fakes beside it return fixed answers and record how they
 * were called.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "FakeSimAdapter.h"
#include "LogCapture.h"
#include "core/GeneralSettings.h"
#include "core/IDamage.h"
#include "core/IFailure.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/system/System.h"

namespace ZYR::CoreTest {

// A part whose running state the test sets.
class TestSystem : public System
{
public:
    explicit TestSystem(ISimAdapter& adapter)
        : System(adapter)
    {
    }
    bool is_running() const override { return running; }
    int overhauls = 0;
    void overhaul() override
    {
        // Counts the call and still runs the base overhaul, so a test sees the real effect as
        // well.
        ++overhauls;
        System::overhaul();
    }

    bool running = false;
};

class FixedDamage : public IDamage
{
public:
    FixedDamage(double diff, const char* description)
        : diff(diff)
        , description(description)
    {
    }
    double get_value_diff(float dt) const override
    {
        last_dt = dt;
        return diff;
    }
    const char* get_description() const override { return description.c_str(); }

    double diff;
    std::string description;
    // Mutable because the const query records the step it was given.
    mutable float last_dt = 0;
};

class FixedFailure : public IFailure
{
public:
    explicit FixedFailure(const char* message)
        : message(message)
    {
    }
    bool is_failing() const override
    {
        ++asked;
        return failing;
    }
    const char* get_message() const override { return message.c_str(); }
    const char* get_description() const override { return "fixed failure"; }

    bool failing = false;
    std::string message;
    mutable int asked = 0;
};

// A fake host, default settings, a captured log and a controlled wall clock.
class CoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GeneralSettings::destroy_instance();
        // The lambda reads the clock member on each call, so a test moves time by assigning to it.
        System::set_time_source([this] { return clock; });
        Random::set_source({});
        Random::seed(1);
    }
    void TearDown() override
    {
        // Pending lines are flushed while the logger is still set, so they can reach the capture.
        Log::flush_pending();
        Log::unset_logger();
        // The installed source holds this fixture's address and must go before the fixture is
        // destroyed. Random sources set by tests may likewise refer to their locals.
        System::set_time_source({});
        Random::set_source({});
        GeneralSettings::destroy_instance();
    }

    void set_damages(bool on) { GeneralSettings::get_instance()->set_setting(SettingsId::damages_on, on); }
    void set_replay(bool on) { sim.set_value(DataId::operation_prefs_replay_mode, on ? 1 : 0); }

    FakeSimAdapter sim;
    ZYRTest::LogCapture logger;
    double clock = 1.8e9;
};

} // namespace ZYR::CoreTest
