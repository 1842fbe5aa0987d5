#pragma once

#include <string>

#include "core/IMessenger.h"
#include "core/ISystemVisitor.h"
#include "core/IUpdate.h"

namespace ZYR {

class EngineConfiguration;

// The one-line engine readout shown for ten seconds after the pilot moves a power
// control, while the setting engine_monitor_on is on. It visits its engine's parts every
// frame; a value whose part the engine lacks stays at -1 and is left out of the line.
class EngineMonitor : public IUpdate, public IMessenger, public ISystemVisitor
{
public:
    enum FFUnit {
        USG_PER_HOUR = 0,
        LBS_PER_HOUR = 1,
        LITRES_PER_HOUR = 2
    };

    explicit EngineMonitor(EngineConfiguration& engine);
    ~EngineMonitor() override;

    void update(float dt) override;
    int get_message(char* buffer) const override;
    // Shown whatever the message-type settings.
    int get_message_type() const override;

    using ISystemVisitor::visit;
    void visit(ThrottleSystem& throttle) override;
    void visit(MixtureHandle& mixture) override;
    void visit(PropGovernor& governor) override;
    void visit(PowerManager& power) override;
    void visit(Cylinders& cylinders) override;
    void visit(ManifoldPressure& map) override;
    void visit(OilSystem& oil) override;
    void visit(FuelFlow& fuel_flow) override;
    void visit(Egt& egt) override;
    void visit(Carburettor& carburettor) override;

    void set_ff_unit(FFUnit unit);
    void set_is_single_engine(bool single);
    void set_use_deg_c(bool use);
    void set_cht_use_deg_c(bool use);
    void set_oilt_use_deg_c(bool use);
    void set_egt_use_deg_c(bool use);

private:
    bool controls_moved() const;
    void build_text();

    EngineConfiguration& mEngine;
    FFUnit mFFUnit = LBS_PER_HOUR;
    bool mIsSingleEngine = true;
    bool mChtUseDegC = false;
    bool mOiltUseDegC = false;
    bool mEgtUseDegC = false;
    float mCommandedThrottle = -1.0f;
    float mCommandedPropSpeed = -1.0f;
    float mCommandedMixture = -1.0f;
    float mLastThrottle = 0.0f;
    float mLastPropSpeed = 0.0f;
    float mLastMixture = 0.0f;
    float mEgtF = -1.0f;
    float mEgtDiffFromPeakF = -1.0f;
    float mFuelFlowKgS = -1.0f;
    float mPowerRatio = -1.0f;
    float mRpm = -1.0f;
    float mMapInhg = -1.0f;
    float mCht = -1.0f;
    float mOilTemp = -1.0f;
    float mCarbHeat = -1.0f;
    float mLastCarbHeat = -1.0f;
    float mShownTimeS = -1.0f;
    int mDisplayTimeS = 10;
    float mMinPowerRatio = 0.25f;
    std::string mText;
};

} // namespace ZYR
