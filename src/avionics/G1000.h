#pragma once

#include <memory>

#include "avionics/AvionicsComponent.h"

namespace ZYR {

class Autopilot;
class Gps;

// The integrated glass cockpit: two GPS navigators and, optionally, the autopilot. It has
// no host failure item of its own; its parts are never updated, only saved, loaded,
// overhauled and asked whether they fail.
class G1000 : public AvionicsComponent
{
public:
    explicit G1000(ISimAdapter& adapter);
    G1000(ISimAdapter& adapter, bool with_autopilot);
    ~G1000() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_failing() const override;
    const char* get_failure_label() const override;
    void overhaul() override;

private:
    std::unique_ptr<Gps> mGps1;
    std::unique_ptr<Gps> mGps2;
    std::unique_ptr<Autopilot> mAutopilot;
};

} // namespace ZYR
