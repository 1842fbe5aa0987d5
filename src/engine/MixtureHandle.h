#pragma once

#include <memory>
#include <vector>

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "core/system/System.h"
#include "engine/IMixtureDataProvider.h"

namespace ZYR {

class IMaxMixtureRatioRequest;
class IMinMixtureRatioRequest;

// The mixture lever of one piston engine: the host's mixture through a lever curve,
// floors and caps other parts request, the engine's rigging difference, and slow
// mixture commands that move the lever in small steps while held.
class MixtureHandle : public System, public IMixtureDataProvider, public IRatioProvider
{
public:
    MixtureHandle(unsigned engine_number, ISimAdapter& adapter);
    ~MixtureHandle() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_commanded_mixture_ratio() const override;
    float get_ratioprovider_value() const override;

    float get_user_mixture_ratio() const;
    void set_user_mixture_ratio(float ratio);
    void set_handle_to_mixture_function(Points points);
    void set_mixture_ratio_diff(float diff);
    float get_mixture_ratio_diff() const;
    void add_max_handle_ratio_request(const IMaxMixtureRatioRequest& request);
    void add_min_handle_ratio_request(const IMinMixtureRatioRequest& request);
    unsigned get_engine_number() const;

private:
    void step_lever(float step);
    std::string key(const char* suffix) const;

    unsigned mEngineNumber;
    std::unique_ptr<LinearInterpolation> mHandleToMixture;
    std::vector<const IMaxMixtureRatioRequest*> mMaxRequests;
    std::vector<const IMinMixtureRatioRequest*> mMinRequests;
    float mMixtureRatioDiff = 0.0f;
    std::vector<unsigned> mCommandHandles;
};

} // namespace ZYR
