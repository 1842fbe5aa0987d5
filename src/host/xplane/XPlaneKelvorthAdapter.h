#pragma once
#include "core/IActivated.h"
#include "host/IShakeAdapter.h"

namespace ZYR {

class ISimAdapter;

// Drives the maker's camera-shake plug-in through its datarefs when the host
// has it; does nothing otherwise.
class XPlaneKelvorthAdapter : public IActivated, public IShakeAdapter
{
public:
    explicit XPlaneKelvorthAdapter(ISimAdapter& adapter);

    void on_enable() override;
    void on_disable() override;

    void override_engine_vibrations(bool on) override;
    void set_engine_vibration_ratio(unsigned engine, float ratio) override;
    void set_engine_vibration_frequency(unsigned engine, float frequency) override;
    float get_gforce_general_sensitivity() const override;
    void set_gforce_general_sensitivity(float sensitivity) override;
    ~XPlaneKelvorthAdapter() override = default;

    bool is_shake_available() const;

    static constexpr const char* mSignature = "tavermond.kelvorth";

private:
    int mPluginId = -1;
    ISimAdapter& mAdapter;
};

} // namespace ZYR
