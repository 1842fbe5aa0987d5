#pragma once
#include <vector>

#include "core/ISystemVisitable.h"
#include "core/ISystemVisitor.h"
#include "core/IUpdate.h"

namespace ZYR {

class Canopy;
class Elevator;
class EngineConfiguration;
class ISimAdapter;
class NacellesCover;
class PitotSystem;
class TieDown;
class Tire;

// Gathers the things that stand on or around the parked aircraft (covers,
// chocks, tie-downs, control locks) so they are shown or removed at once: by
// the toggle command, the menu, the published dataref, the aircraft panel's
// own switch, and when the host starts the flight with the engines running.
// Owns none of them.
class StaticElementsManager : public ISystemVisitable, public IUpdate, public ISystemVisitor
{
public:
    explicit StaticElementsManager(ISimAdapter& adapter);
    ~StaticElementsManager() override;
    StaticElementsManager(const StaticElementsManager&) = delete;
    StaticElementsManager& operator=(const StaticElementsManager&) = delete;

    void accept(ISystemVisitor& visitor) override;
    void visit(NacellesCover& cover) override;
    void update(float dt) override;

    void add_pitot(PitotSystem& pitot);
    void add_tire(Tire& tire);
    void add_tiedown(TieDown& tiedown);
    void add_elevator(Elevator& elevator);
    void set_canopy(Canopy& canopy);
    // Takes every nacelle cover the engine model holds.
    void add_engine(EngineConfiguration& engine);

    void set_all_statics(bool visible);
    // True when any registered element is in place; in replay they all read as gone.
    bool statics_visible() const;

private:
    ISimAdapter& mSimAdapter;
    std::vector<PitotSystem*> mPitots;
    std::vector<Tire*> mTires;
    std::vector<TieDown*> mTieDowns;
    std::vector<Elevator*> mElevators;
    std::vector<NacellesCover*> mCovers;
    Canopy* mCanopy = nullptr;
    int mLastPanelValue = -1;
    unsigned mCommandHandle = 0;
    float mTimeSinceToggle = 0.0f;
    bool mFirstUpdate = true;
    int mLastStartupRunning = 0;
};

} // namespace ZYR
