#pragma once

#include <memory>

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

class IntDatarefBasedFailure;

// The oil pump of one engine: mirrors the host's oil-pump failure and, once it fails
// for any reason, sets that failure in the host too.
class OilPump : public System
{
public:
    OilPump(ISimAdapter& adapter, unsigned engine);
    ~OilPump() override;

    void update(float dt) override;
    bool is_running() const override;
    void overhaul() override;

    DataId get_oilpump_failure_id() const;

private:
    unsigned mEngineNumber;
    std::unique_ptr<IntDatarefBasedFailure> mHostFailure;
};

} // namespace ZYR
