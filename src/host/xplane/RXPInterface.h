#pragma once
#include "host/IGtnBridge.h"

namespace ZYR {

// Switches the outside GTN avionics plug-in off and on for an aircraft. A
// request the host cannot carry out at once is tried once more next frame.
class RXPInterface : public IGtnBridge
{
public:
    RXPInterface() = default;

    bool is_gtn_installed() const override;
    void enable_gtn() override;
    void disable_gtn() override;
    void update(float dt) override;
    ~RXPInterface() override = default;

    static constexpr const char* mSignature = "RealityXP.GTN";

private:
    bool private_enable_gtn();
    bool private_disable_gtn();

    bool mPendingDisable = false;
    bool mPendingEnable = false;
};

} // namespace ZYR
