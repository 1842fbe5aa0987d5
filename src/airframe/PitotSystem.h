#pragma once

#include "core/system/System.h"

namespace ZYR {

class IRatioProvider;

// The pitot tube with its removable cover: a covered tube fails the host's
// pitot; its heat warms it while switched on and powered. Index 0 also keeps
// the alternate static selection across flights.
class PitotSystem : public System
{
public:
    PitotSystem(ISimAdapter& adapter, const IRatioProvider& heat_supply);
    PitotSystem(ISimAdapter& adapter, const IRatioProvider& heat_supply, unsigned index);
    ~PitotSystem() override;

    void set_supports_cover(bool supported);
    bool get_supports_cover() const;
    void set_cover(bool cover);
    void toggle_cover();
    bool is_cover_up() const;
    unsigned get_index() const;
    float get_temp_ratio() const;
    bool is_heat_on() const;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

private:
    std::string cover_key() const;

    const IRatioProvider& mHeatSupply;
    unsigned mIndex;
    bool mCover = true;
    bool mCoverSupported = true;
    float mTempRatio = 0.0f;
};

} // namespace ZYR
