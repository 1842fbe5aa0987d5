#pragma once

#include "airframe/ICabinTempProvider.h"
#include "airframe/IDefrostProvider.h"
#include "core/system/System.h"

namespace ZYR {

class Cylinders;
class ISystemVisitable;

// The vent, cabin-heat and defrost handles: they pulse the host's window heat
// with a duty that follows the handles, the airflow and the engine's warmth.
class CabinVentilation : public System, public IDefrostProvider, public ICabinTempProvider
{
public:
    CabinVentilation(ISimAdapter& adapter, ISystemVisitable& engine);
    ~CabinVentilation() override;

    void set_vent_handle_ratio(float ratio);
    void set_heat_handle_ratio(float ratio);
    void set_defrost_handle_ratio(float ratio);
    float get_vent_handle_ratio() const;
    float get_heat_handle_ratio() const;
    float get_defrost_handle_ratio() const;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_defrost_ratio() const override;
    float get_cabin_temp_c() const override;

private:
    const Cylinders* mCylinders = nullptr;
    float mVent = 0.0f;
    float mHeat = 0.0f;
    float mDefrost = 0.0f;
    float mDefrostRatio = 0.0f;
    float mPulsePhase = 0.0f;
};

} // namespace ZYR
