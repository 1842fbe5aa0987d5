#pragma once

#include "core/IRatioProvider.h"
#include "core/IUpdate.h"

namespace ZYR {

class Carburettor;
class ISimAdapter;

// Short power losses of an iced carburettor: stumbles every few seconds under heavy
// ice, more often while the heat melts it.
class CarburettorIcePowerRatioProvider : public IRatioProvider, public IUpdate
{
public:
    CarburettorIcePowerRatioProvider(const ISimAdapter& adapter, const Carburettor& carburettor);
    ~CarburettorIcePowerRatioProvider() override;

    float get_ratioprovider_value() const override;
    void update(float dt) override;

private:
    const ISimAdapter& m_sim;
    const Carburettor& m_carburettor;
    float m_next_stumble_time = -1.0f;
    float m_stumble_remaining_s = -1.0f;
    float m_pending_delay_s = 0.0f;
    float m_ratio = 1.0f;
};

} // namespace ZYR
