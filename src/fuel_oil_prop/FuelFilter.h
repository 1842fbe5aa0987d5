#pragma once

#include <vector>

#include "core/system/LowStatusFailure.h"
#include "core/system/System.h"
#include "core/system/TimeDamage.h"

namespace ZYR {

// The fuel filter of a piston engine: clogs with engine running time over its rated
// life, warns below 20 %, and when fully clogged fails and blocks the host's fuel supply
// until it is changed in the hangar.
class FuelFilter : public System
{
public:
    // Engine 0 keeps the key every filter once shared, so older state files still load.
    static constexpr const char* FIRST_ENGINE_ID = "system.fuel.filter";

    FuelFilter(unsigned engine, ISimAdapter& adapter, double life_hours);
    ~FuelFilter() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    // A filter of a later engine reads the shared key when its own is absent.
    void load_state(const IDataProvider& provider) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    // Any engine of the aircraft runs.
    bool is_running() const override;

    unsigned get_engine_number() const;

private:
    // The host's blockages are the aircraft's, not an engine's: the first filter of the
    // host writes them once a frame, failed while any filter fails.
    void write_host_blockage() const;

    static std::vector<const FuelFilter*> mFilters;

    TimeDamage mCloggingDamage;
    LowStatusFailure mCloggedFailure;
    unsigned mEngineNumber;
};

} // namespace ZYR
