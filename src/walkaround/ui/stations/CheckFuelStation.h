#pragma once
#include <initializer_list>
#include <vector>

#include "walkaround/ui/WalkAroundStation.h"

namespace ZYR {

class FuelStation;
class IActivationController;
class WeightAndBalance;

// Shows the quantity, colour and water of one or more fuel tanks in the
// loading model's fuel unit.
class CheckFuelStation : public WalkAroundStation
{
public:
    enum FuelType {
        AVGAS = 0,
        JET_A1 = 1
    };
    // Pixels from one tank's quantity line to the next one's.
    static constexpr int TANK_BLOCK_HEIGHT = 88;

    CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                     const WeightAndBalance& loading, const FuelStation& tank);
    // Enabled only while the rule is active (not owned); the caller sets the fuel type.
    CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                     const WeightAndBalance& loading, const FuelStation& tank, const IActivationController& rule);
    CheckFuelStation(float x, float y, float z, float heading, float pitch, float roll, unsigned width, unsigned height,
                     const WeightAndBalance& loading, std::initializer_list<const FuelStation*> tanks);

    // Any value but AVGAS is Jet A-1.
    void set_fuel_type(FuelType type);
    void populate_window(UI::TabWindow& window, unsigned tab) override;
    bool is_enabled() const override;

private:
    const WeightAndBalance& mLoading;
    std::vector<const FuelStation*> mTanks;
    const IActivationController* mRule = nullptr;
    FuelType mFuelType = AVGAS;
};

} // namespace ZYR
