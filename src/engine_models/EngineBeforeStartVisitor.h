#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/ISystemVisitor.h"

namespace ZYR {

class ISimAdapter;

// The pre-start check: walked once over the whole aircraft, it collects in plain
// words every reason not to start the engines now.
class EngineBeforeStartVisitor : public ISystemVisitor
{
public:
    explicit EngineBeforeStartVisitor(ISimAdapter& adapter);
    ~EngineBeforeStartVisitor() override;

    void beginVisit() override;
    void endVisit() override;
    void visit(GenericSystem& system) override;
    void visit(FuelPump& pump) override;
    void visit(DualSpeedFuelPump& pump) override;
    void visit(DualPumpFuelPump& pump) override;
    void visit(Cylinders& cylinders) override;
    void visit(StartingBehavior& behavior) override;
    void visit(Battery& battery) override;
    void visit(Starter& starter) override;
    void visit(Tire& tire) override;
    void visit(TieDown& tiedown) override;
    void visit(ITT& itt) override;

    // The turbine check of one engine (engine counted from 0), as visit(ITT&) makes it.
    void check_itt(unsigned engine, float itt_c);

    // 0 leaves the check out.
    void set_min_batt_volt(float volts);
    void set_max_itt_c(float celsius);
    bool can_start() const;
    bool failures_reported() const;
    const std::vector<std::string>& get_messages() const;

private:
    void add_reason(const std::string& text, bool failure);
    void check_temps();

    ISimAdapter& mSim;
    bool mCanStart = true;
    bool mFailuresReported = false;
    float mMinBatteryVolts = 0.0f;
    float mMaxIttC = 0.0f;
    const StartingBehavior* mStartingBehavior = nullptr;
    const Cylinders* mCylinders = nullptr;
    std::set<unsigned> mTempsChecked;
    std::vector<std::string> mReasons;
};

} // namespace ZYR
