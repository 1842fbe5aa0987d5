#pragma once
#include <string>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;

// Bugs and dust on one area of the airframe: bugs in low, fast flight, dust
// while the aircraft stands between flights.
class Dirt : public IUpdate, public IStateful, public ISystemVisitable
{
public:
    Dirt(ISimAdapter& adapter, const char* tag);
    ~Dirt() override;

    void set_bugs_build_time_sec(float seconds);
    void set_dust_build_time_sec(float seconds);
    void set_bugs_max_speed_kts(float knots);
    void set_dust_max_speed_kts(float knots);
    void set_bugs_max_height_feet(float feet);
    void set_cover_ratioprovider(const IRatioProvider& cover);
    bool is_cover_visible() const;
    void clean();
    float get_bugs_ratio() const;
    float get_dust_ratio() const;
    const char* get_tag() const;

    void update(float dt) override;
    void load_state(const IDataProvider& provider) override;
    void save_state(IDataReceiver& receiver) const override;
    void accept(ISystemVisitor& visitor) override;

    // The wall clock (seconds since the epoch); an empty function restores the real one. For tests.
    static void set_time_source(double (*source)());

private:
    std::string key(const char* what) const;

    ISimAdapter& mSimAdapter;
    std::string mTag;
    const IRatioProvider* mCover = nullptr;
    float mLastHeight = 0.0f;
    float mBugs = 0.0f;
    float mDust = 0.0f;
    float mBugsBuildTime = 3600.0f;
    float mBugsMaxHeight;
    float mBugsMaxSpeed = 150.0f;
    float mDustBuildTime = 604800.0f;
    float mDustMaxHeight;
    float mDustMaxSpeed = 150.0f;
};

} // namespace ZYR
