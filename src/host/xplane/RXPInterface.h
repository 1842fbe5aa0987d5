#pragma once
#include "core/IUpdate.h"

namespace ZYR {

// Switches the outside GTN avionics plug-in off and on for an aircraft. A
// request the host cannot carry out at once is tried once more next frame.
class RXPInterface : public IUpdate
{
public:
    RXPInterface() = default;

    bool is_gtn_installed() const;
    void enable_gtn();
    void disable_gtn();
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
