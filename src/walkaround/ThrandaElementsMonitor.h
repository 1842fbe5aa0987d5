#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class LambdaObserver;
class NacellesCover;
class PitotSystem;
class TieDown;
class Tire;

// Keeps the covers, tie-downs and chocks that the aircraft package draws
// through its own datarefs in step with the program's elements, both ways.
// A write to one side silences both sides of that kind for a few frames so
// its echo is not sent back; at the end of that pause the two sides are
// compared once, so a change made during it is not lost.
class ThrandaElementsMonitor : public IUpdate
{
public:
    enum ObserverType {
        RIGHT_PITOT = 0,
        LEFT_PITOT = 1,
        RIGHT_TIEDOWN = 2,
        LEFT_TIEDOWN = 3,
        TAIL_TIEDOWN = 4,
        ENGINE_COVERS = 5,
        CHOCKS = 6
    };
    static constexpr int TYPE_COUNT = 7;
    // Frames both sides of a kind stay silent after a write.
    static constexpr int SUSPENSION_FRAMES = 10;
    // Unpaused seconds before the first comparison: the aircraft sets its own datarefs first.
    static constexpr float START_DELAY_S = 2.0f;

    explicit ThrandaElementsMonitor(ISimAdapter& adapter);
    ~ThrandaElementsMonitor() override;
    ThrandaElementsMonitor(const ThrandaElementsMonitor&) = delete;
    ThrandaElementsMonitor& operator=(const ThrandaElementsMonitor&) = delete;

    void add_engine(NacellesCover& cover);
    void add_tiedown(TieDown& tiedown);
    void add_pitot(PitotSystem& pitot);
    void add_tire(Tire& tire);
    void update(float dt) override;

    void suspend_observers(ObserverType type);
    void resume_observers(ObserverType type);

private:
    struct ObserverData {
        ObserverType type;
        std::unique_ptr<LambdaObserver> observer;
    };
    // Both sides of one kind as the aircraft datarefs read them, taken after the write.
    struct Snapshot {
        bool taken = false;
        bool pending = false;
        int aircraft = 0;
        int program = 0;
    };

    int aircraft_value(ObserverType type) const;
    int program_value(ObserverType type) const;
    void apply_to_program(ObserverType type);
    void write_to_aircraft(ObserverType type, int value);
    void add_program_observer(ObserverType type, std::function<float()> value, std::function<void()> change);
    void recompare();
    void set_suspended(ObserverType type, bool suspended);

    int mSuspensionCountdown = 0;
    float mStartDelay = START_DELAY_S;
    ISimAdapter& mSimAdapter;
    std::vector<PitotSystem*> mPitots;
    std::vector<TieDown*> mTieDowns;
    std::vector<NacellesCover*> mCovers;
    std::vector<Tire*> mTires;
    std::vector<ObserverData> mAircraftObservers;
    std::vector<ObserverData> mProgramObservers;
    Snapshot mSnapshots[TYPE_COUNT];
};

} // namespace ZYR
