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

    void set_rpm_vs_ff_ratio(const IRatioProvider& ratio);
    void set_autolean_enrichment_ratioprovider(const IRatioProvider& ratio);
    void set_autorich_enrichment_ratioprovider(const IRatioProvider& ratio);
    float get_autorich_position_ratio() const;

private:
    const ISimAdapter& m_sim;
    const IValueProvider& m_manual_flow;
    const IMixtureDataProvider& m_mixture;
    const SfcManager& m_sfc;
    const PowerManager& m_power;
    const IRatioProvider* m_rpm_vs_ff_ratio = nullptr;
    mutable float m_autolean_message_until = 0.0f;
    mutable float m_autorich_message_until = 0.0f;
    mutable float m_manual_message_until = 0.0f;
    float m_manual_limit = 0.65f;
    float m_manual_scale_limit = 0.5f;
    float m_autorich_position = 0.9f;
    const IRatioProvider* m_autolean_enrichment = nullptr;
    const IRatioProvider* m_autorich_enrichment = nullptr;
};

} // namespace ZYR
