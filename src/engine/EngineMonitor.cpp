/*
 * Builds a one-line readout of engine values and shows it for a limited time after the pilot moves
 * a control. On each update the monitor visits the engine's systems to copy their readings,
 * compares the controls with those of the previous update, and then writes the text or leaves it
 * empty. get_message only copies out the finished text, so what it returns is as old as the last
 * update.
 */
#include "engine/EngineMonitor.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "helpers/Helpers.h"
#include "core/GeneralSettings.h"
#include "engine/Carburettor.h"
#include "engine/Cylinders.h"
#include "engine/Egt.h"
#include "engine/EngineConfiguration.h"
#include "engine/FuelFlow.h"
#include "engine/ManifoldPressure.h"
#include "engine/MixtureHandle.h"
#include "engine/PowerManager.h"
#include "engine/ThrottleSystem.h"
#include "fuel_oil_prop/OilSystem.h"
#include "fuel_oil_prop/PropGovernor.h"

namespace ZYR {

namespace {

// Declared separately to carry the attribute, which lets the compiler check the arguments against
// the format string.
void append(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(std::string& text, const char* format, ...)
{
    char part[128];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(part, sizeof part, format, args);
    va_end(args);
    if (length > 0) {
        // vsnprintf returns the length the full text would have had, so a longer part is cut to
        // the 127 characters that were really written. A negative result means an error and adds
        // nothing.
        text.append(part, std::min<size_t>(static_cast<size_t>(length), sizeof part - 1));
    }
}

} // namespace

EngineMonitor::EngineMonitor(EngineConfiguration& engine)
    : mEngine(engine)
{
    mText.reserve(256);
}

EngineMonitor::~EngineMonitor() = default;

void EngineMonitor::visit(ThrottleSystem& throttle)
{
    mCommandedThrottle = throttle.get_commanded_throttle_ratio();
}

void EngineMonitor::visit(MixtureHandle& mixture)
{
    mCommandedMixture = mixture.get_commanded_mixture_ratio();
}

void EngineMonitor::visit(PropGovernor& governor)
{
    mCommandedPropSpeed = governor.get_propellercommanded_speed_tacrad();
}

void EngineMonitor::visit(PowerManager& power)
{
    mPowerRatio = power.get_current_power_ratio();
}

void EngineMonitor::visit(Cylinders& cylinders)
{
    mRpm = cylinders.get_rpm();
    mCht = mChtUseDegC ? cylinders.get_cht_c() : cylinders.get_cht_f();
}

void EngineMonitor::visit(ManifoldPressure& map)
{
    mMapInhg = map.get_map();
}

void EngineMonitor::visit(OilSystem& oil)
{
    mOilTemp = mOiltUseDegC ? oil.get_temp_c() : oil.get_temp_f();
}

void EngineMonitor::visit(FuelFlow& fuel_flow)
{
    mFuelFlowKgS = fuel_flow.get_ff_kg_s();
}

void EngineMonitor::visit(Egt& egt)
{
    mEgtF = egt.get_reference_egt_f();
    mEgtDiffFromPeakF = egt.get_reference_diff_from_peak_f();
}

void EngineMonitor::visit(Carburettor& carburettor)
{
    mCarbHeat = carburettor.get_heat_ratio();
}

bool EngineMonitor::controls_moved() const
{
    const bool moved = !Helpers::float_eq(mCommandedThrottle, mLastThrottle) ||
        !Helpers::float_eq(mCommandedPropSpeed, mLastPropSpeed) || !Helpers::float_eq(mCommandedMixture, mLastMixture);
    // Lever movement counts only with enough power.
    if (moved && mPowerRatio > mMinPowerRatio) {
        return true;
    }
    // Carburettor heat has its own test, based on rpm instead of power. A previous value of -1 or
    // less means there was nothing to compare with, so a first reading does not count as a
    // movement.
    return mLastCarbHeat > -1.0f && !Helpers::float_eq(mCarbHeat, mLastCarbHeat) && mRpm > 500.0f;
}

void EngineMonitor::update(float dt)
{
    mShownTimeS += dt;
    // Cleared before the setting is read, so that switching the monitor off also removes the text
    // on display.
    mText.clear();
    if (!GeneralSettings::get_instance()->get_setting(SettingsId::engine_monitor_on)) {
        return;
    }
    // The readings have to be refreshed before controls_moved compares them, and the previous
    // values replaced only afterwards, or no movement would be noticed.
    mEngine.accept(*this);
    if (controls_moved()) {
        mShownTimeS = 0.0f;
    }
    mLastThrottle = mCommandedThrottle;
    mLastPropSpeed = mCommandedPropSpeed;
    mLastMixture = mCommandedMixture;
    mLastCarbHeat = mCarbHeat;
    // The text also needs some mixture and more than 1000 rpm. The negated tests make a NaN hide
    // it as well.
    if (!(mCommandedMixture > 0.0f) || !(mRpm > 1000.0f) || mShownTimeS < 0.0f ||
        !(mShownTimeS < static_cast<float>(mDisplayTimeS))) {
        return;
    }
    build_text();
}

void EngineMonitor::build_text()
{
    // Only appends, so it relies on update having emptied the text. For most values, -1 or less
    // marks a reading as absent and leaves its part out.
    if (!mIsSingleEngine) {
        append(mText, "Engine %u | ", mEngine.get_engine_number() + 1);
    }
    if (mMapInhg > -1.0f) {
        append(mText, "MAP: %.1f inHg | ", mMapInhg);
    }
    if (mRpm > -1.0f) {
        append(mText, "RPM: %.0f | ", mRpm);
    }
    if (mFuelFlowKgS > -1.0f) {
        switch (mFFUnit) {
            case USG_PER_HOUR:
                // Fuel mass becomes volume at 0.72 kg per litre: 0.01 kg/s is 36 kg/h, thus 50
                // litres or about 13.2 gallons per hour.
                append(mText, "FF: %.1f USG/Hr | ", mFuelFlowKgS * 3600.0f / 0.72f / 3.78f);
                break;
            case LITRES_PER_HOUR:
                append(mText, "FF: %.0f Lts/Hr | ", mFuelFlowKgS * 3600.0f / 0.72f);
                break;
            default:
                append(mText, "FF: %.0f Lbs/Hr | ", mFuelFlowKgS * 3600.0f * 2.2f);
                break;
        }
    }
    if (mCht > -1.0f) {
        // The two escaped bytes are the degree sign in UTF-8. The unit goes through %s because a C
        // or F written right after the escape would be read as more hex digits.
        append(mText, "CHT: %.0f\xc2\xb0%s | ", mCht, mChtUseDegC ? "C" : "F");
    }
    if (mOilTemp > -1.0f) {
        append(mText, "Oil: %.0f\xc2\xb0%s | ", mOilTemp, mOiltUseDegC ? "C" : "F");
    }
    if (mEgtF > 752.0f) {
        const char unit = mEgtUseDegC ? 'C' : 'F';
        const float egt = mEgtUseDegC ? Helpers::degf_to_degc(mEgtF) : mEgtF;
        // Subtracting two conversions cancels the 32 degree offset: a difference of 90 °F becomes
        // 50 °C, whereas converting 90 directly would give about 32.
        const float diff = mEgtUseDegC
            ? Helpers::degf_to_degc(20000.0f + mEgtDiffFromPeakF) - Helpers::degf_to_degc(20000.0f)
            : mEgtDiffFromPeakF;
        append(mText, "EGT: %.0f\xc2\xb0%c ", egt, unit);
        // These bounds are compared in °F whatever unit is shown. A difference of -50 reads as
        // lean, 3 as peak, and 300 is left out as too far away.
        if (mEgtDiffFromPeakF > -250.0f && mEgtDiffFromPeakF < 250.0f) {
            if (mEgtDiffFromPeakF < -5.0f) {
                append(mText, "(%.0f\xc2\xb0%c lean of peak) ", diff, unit);
            } else if (mEgtDiffFromPeakF > 5.0f) {
                append(mText, "(%.0f\xc2\xb0%c rich of peak) ", diff, unit);
            } else {
                mText += "(peak) ";
            }
        }
        mText += " | ";
    }
    // Capped for display, so a ratio of 1.05 still reads 100%.
    const float power = std::min(mPowerRatio, 1.0f);
    if (power > 0.0f) {
        append(mText, "Power: %.0f%%", power * 100.0f);
    }
    if (mCarbHeat > -1.0f) {
        // The ends are shown as words and anything between as a percentage, so 0.4 reads 40%.
        if (mCarbHeat <= 0.0f) {
            mText += " | Carb Heat: OFF";
        } else if (mCarbHeat >= 1.0f) {
            mText += " | Carb Heat: ON";
        } else {
            append(mText, " | Carb Heat: %.0f%%", mCarbHeat * 100.0f);
        }
    }
}

int EngineMonitor::get_message(char* buffer) const
{
    if (mText.empty()) {
        return 0;
    }
    // Leaves room for the terminator; a longer text loses its end.
    const size_t length = std::min<size_t>(mText.size(), IMessenger::BUFFER_SIZE - 1);
    std::memcpy(buffer, mText.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int EngineMonitor::get_message_type() const
{
    return 0;
}

void EngineMonitor::set_ff_unit(FFUnit unit)
{
    mFFUnit = unit;
}

void EngineMonitor::set_is_single_engine(bool single)
{
    mIsSingleEngine = single;
}

void EngineMonitor::set_use_deg_c(bool use)
{
    // Overwrites all three units, so a separate choice for one of them has to be made after this
    // call.
    mChtUseDegC = use;
    mOiltUseDegC = use;
    mEgtUseDegC = use;
}

void EngineMonitor::set_cht_use_deg_c(bool use)
{
    mChtUseDegC = use;
}

void EngineMonitor::set_oilt_use_deg_c(bool use)
{
    mOiltUseDegC = use;
}

void EngineMonitor::set_egt_use_deg_c(bool use)
{
    mEgtUseDegC = use;
}

} // namespace ZYR
