/*
 * Declares a flow source that is also a messenger, the two joined by shared timers: asking for the
 * flow starts a message, so get_message has nothing to show until the flow has been asked for. The
 * ratio providers are set after construction.
 */
#pragma once

#include "core/IMessenger.h"
#include "core/IValueProvider.h"

namespace ZYR {

class IMixtureDataProvider;
class IRatioProvider;
class ISimAdapter;
class PowerManager;
class SfcManager;

// A carburettor with a manual range and automatic rich and lean positions: above the
// manual range the flow follows best power and the specific consumption.
class AutomaticFuelFlowValueProvider : public IValueProvider, public IMessenger
{
public:
    AutomaticFuelFlowValueProvider(const ISimAdapter& adapter, const IValueProvider& manual_flow,
                                   const IMixtureDataProvider& mixture, const SfcManager& sfc,
                                   const PowerManager& power);
    ~AutomaticFuelFlowValueProvider() override;

    float get_valueprovider_value() const override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    // The automatic ranges give 0 until all three setters have been called.
    void set_rpm_vs_ff_ratio(const IRatioProvider& ratio);
    void set_autolean_enrichment_ratioprovider(const IRatioProvider& ratio);
    void set_autorich_enrichment_ratioprovider(const IRatioProvider& ratio);
    float get_autorich_position_ratio() const;

private:
    // Nothing here is owned: the referenced objects must outlive this one.
    const ISimAdapter& mSim;
    const IValueProvider& mManualFlow;
    const IMixtureDataProvider& mMixture;
    const SfcManager& mSfc;
    const PowerManager& mPower;
    const IRatioProvider* mRpmVsFfRatio = nullptr;
    // End times on the host's clock, 0 when not started; mutable because the const flow getter
    // writes them.
    mutable float mAutoleanMessageUntil = 0.0f;
    mutable float mAutorichMessageUntil = 0.0f;
    mutable float mManualMessageUntil = 0.0f;
    // Manual up to and including 0.65, rich below 0.9, lean from 0.9 up.
    float mManualLimit = 0.65f;
    float mManualScaleLimit = 0.5f;
    float mAutorichPosition = 0.9f;
    const IRatioProvider* mAutoleanEnrichment = nullptr;
    const IRatioProvider* mAutorichEnrichment = nullptr;
};

} // namespace ZYR
