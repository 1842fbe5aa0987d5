#pragma once
#include "StandinHost.h"

#include <gtest/gtest.h>

// Every test starts from a fresh stand-in host.
class HostFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host().reset();
        host().record_graphics_calls(true);
    }
    void TearDown() override { host().reset(); }
    static zyr_standin::Host& host() { return zyr_standin::Host::get(); }
};
