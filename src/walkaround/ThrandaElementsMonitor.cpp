/*
 * Mirrors covers, tie-downs and chocks between the aircraft's datarefs and the program's own
 * objects, in both directions. Observers on each side watch a value and, when it changes, pass it
 * to the other side. Before doing so they suspend both sides for that kind, so the copied value
 * does not come back as a new change. After a pause counted in updates, update resumes the
 * observers and recompare passes on what moved meanwhile. The registered objects are held by
 * pointer and must outlive the monitor's use of them.
 */
#include "walkaround/ThrandaElementsMonitor.h"

#include "airframe/PitotSystem.h"
#include "airframe/TieDown.h"
#include "airframe/Tire.h"
#include "core/LambdaObserver.h"
#include "fuel_oil_prop/NacellesCover.h"
#include "host/ISimAdapter.h"

namespace ZYR {

namespace {

// The order the aircraft's engine covers are read in (the first non-zero one decides)...
constexpr DataId COVERS_READ[] = {DataId::thranda_covers_exhaustcoverl, DataId::thranda_covers_exhaustcoverr,
                                  DataId::thranda_covers_intakecover, DataId::thranda_covers_intakecoverr,
                                  DataId::thranda_covers_intakecoverl};
// ...and written in.
constexpr DataId COVERS_WRITTEN[] = {DataId::thranda_covers_intakecover, DataId::thranda_covers_intakecoverr,
                                     DataId::thranda_covers_intakecoverl, DataId::thranda_covers_exhaustcoverl,
                                     DataId::thranda_covers_exhaustcoverr};

using Type = ThrandaElementsMonitor::ObserverType;

// Also the order in which update runs the aircraft observers, as they are stored in this sequence.
constexpr Type CONSTRUCTION_ORDER[] = {Type::ENGINE_COVERS, Type::LEFT_TIEDOWN, Type::RIGHT_TIEDOWN, Type::TAIL_TIEDOWN,
                                       Type::LEFT_PITOT,    Type::RIGHT_PITOT,  Type::CHOCKS};
constexpr Type RESUME_ORDER[] = {Type::ENGINE_COVERS, Type::LEFT_PITOT,   Type::RIGHT_PITOT, Type::LEFT_TIEDOWN,
                                 Type::RIGHT_TIEDOWN, Type::TAIL_TIEDOWN, Type::CHOCKS};

// The dataref of a single-dataref kind.
DataId dataref_of(Type type)
{
    switch (type) {
        case Type::RIGHT_PITOT:
            return DataId::thranda_covers_pitotcoverr;
        case Type::LEFT_PITOT:
            return DataId::thranda_covers_pitotcoverl;
        case Type::RIGHT_TIEDOWN:
            return DataId::thranda_covers_tiedownr;
        case Type::LEFT_TIEDOWN:
            return DataId::thranda_covers_tiedownl;
        case Type::TAIL_TIEDOWN:
            return DataId::thranda_covers_tiedownt;
        // Meant for chocks. Engine covers span five datarefs and are handled by the callers before
        // they get here.
        default:
            return DataId::thranda_views_chocks;
    }
}

// The tie-down position a kind stands for, or -1.
int tiedown_position_of(Type type)
{
    switch (type) {
        case Type::LEFT_TIEDOWN:
            return 0;
        case Type::RIGHT_TIEDOWN:
            return 1;
        case Type::TAIL_TIEDOWN:
            return 2;
        default:
            return -1;
    }
}

bool is_left_pitot(const PitotSystem& pitot)
{
    return pitot.get_index() == 0;
}

} // namespace

ThrandaElementsMonitor::ThrandaElementsMonitor(ISimAdapter& adapter)
    : mSimAdapter(adapter)
{
    // The aircraft side has one observer per kind from the start; the program side gains one with
    // each registered object.
    for (Type type : CONSTRUCTION_ORDER) {
        mAircraftObservers.push_back(
            {type,
             std::make_unique<LambdaObserver>([this, type] { return static_cast<float>(aircraft_value(type)); },
                                              [this, type] {
                                                  // Suspending comes first: the program's observers
                                                  // for this kind must already be silent when its
                                                  // objects change.
                                                  suspend_observers(type);
                                                  apply_to_program(type);
                                              })});
    }
}

ThrandaElementsMonitor::~ThrandaElementsMonitor() = default;

// Wraps the change handler so that each program observer suspends its kind before writing, as the
// aircraft observers do.
void ThrandaElementsMonitor::add_program_observer(ObserverType type, std::function<float()> value,
                                                  std::function<void()> change)
{
    mProgramObservers.push_back(
        {type, std::make_unique<LambdaObserver>(std::move(value), [this, type, change = std::move(change)] {
             suspend_observers(type);
             change();
         })});
}

void ThrandaElementsMonitor::add_engine(NacellesCover& cover)
{
    mCovers.push_back(&cover);
    NacellesCover* target = &cover;
    add_program_observer(
        Type::ENGINE_COVERS, [target] { return target->is_nacelles_cover_visible() ? 1.0f : 0.0f; },
        [this, target] { write_to_aircraft(Type::ENGINE_COVERS, target->is_nacelles_cover_visible() ? 1 : 0); });
}

void ThrandaElementsMonitor::add_tiedown(TieDown& tiedown)
{
    mTieDowns.push_back(&tiedown);
    TieDown* target = &tiedown;
    const int position = tiedown.get_position();
    // A position other than 1 or 2 is filed as the left tie-down, so the observer always has a
    // kind to be suspended with.
    const Type type = position == 1 ? Type::RIGHT_TIEDOWN : position == 2 ? Type::TAIL_TIEDOWN : Type::LEFT_TIEDOWN;
    add_program_observer(
        type, [target] { return target->is_running() ? 1.0f : 0.0f; },
        [this, target, type, position] {
            // Without this test, a tie-down at an unknown position would write to the left one's
            // dataref.
            if (position >= 0 && position <= 2) {
                write_to_aircraft(type, target->is_running() ? 1 : 0);
            }
        });
}

void ThrandaElementsMonitor::add_pitot(PitotSystem& pitot)
{
    mPitots.push_back(&pitot);
    PitotSystem* target = &pitot;
    const Type type = is_left_pitot(pitot) ? Type::LEFT_PITOT : Type::RIGHT_PITOT;
    add_program_observer(
        type, [target] { return target->is_cover_up() ? 1.0f : 0.0f; },
        [this, target, type] { write_to_aircraft(type, target->is_cover_up() ? 1 : 0); });
}

void ThrandaElementsMonitor::add_tire(Tire& tire)
{
    mTires.push_back(&tire);
    Tire* target = &tire;
    add_program_observer(
        Type::CHOCKS, [target] { return target->is_chock_visible() ? 1.0f : 0.0f; },
        [this] { write_to_aircraft(Type::CHOCKS, program_value(Type::CHOCKS)); });
}

// Engine covers are reduced to 0 or 1, with one non-zero dataref enough for 1. The other kinds
// return the dataref's number as it is.
int ThrandaElementsMonitor::aircraft_value(ObserverType type) const
{
    if (type == Type::ENGINE_COVERS) {
        for (DataId id : COVERS_READ) {
            if (mSimAdapter.get_int(id) != 0) {
                return 1;
            }
        }
        return 0;
    }
    return mSimAdapter.get_int(dataref_of(type));
}

// The program's counterpart to aircraft_value: 1 as soon as one object of the kind is in place, 0
// when none is or none is registered.
int ThrandaElementsMonitor::program_value(ObserverType type) const
{
    switch (type) {
        case Type::ENGINE_COVERS:
            for (const NacellesCover* cover : mCovers) {
                if (cover->is_nacelles_cover_visible()) {
                    return 1;
                }
            }
            return 0;
        case Type::CHOCKS:
            for (const Tire* tire : mTires) {
                if (tire->is_chock_visible()) {
                    return 1;
                }
            }
            return 0;
        case Type::LEFT_PITOT:
        case Type::RIGHT_PITOT:
            for (const PitotSystem* pitot : mPitots) {
                // Comparing the two tests for equality serves both sides: a left pitot matches the
                // left kind, and a pitot that is not left matches the right kind.
                if (is_left_pitot(*pitot) == (type == Type::LEFT_PITOT) && pitot->is_cover_up()) {
                    return 1;
                }
            }
            return 0;
        default:
            for (const TieDown* tiedown : mTieDowns) {
                if (tiedown->get_position() == tiedown_position_of(type) && tiedown->is_running()) {
                    return 1;
                }
            }
            return 0;
    }
}

void ThrandaElementsMonitor::apply_to_program(ObserverType type)
{
    // Every object of the kind gets the same state, so one aircraft switch sets all chocks or all
    // nacelle covers.
    const bool on = aircraft_value(type) != 0;
    switch (type) {
        case Type::ENGINE_COVERS:
            for (NacellesCover* cover : mCovers) {
                cover->set_nacelles_cover_visible(on);
            }
            break;
        case Type::CHOCKS:
            for (Tire* tire : mTires) {
                tire->set_chock_visible(on);
            }
            break;
        case Type::LEFT_PITOT:
        case Type::RIGHT_PITOT:
            for (PitotSystem* pitot : mPitots) {
                if (is_left_pitot(*pitot) == (type == Type::LEFT_PITOT)) {
                    pitot->set_cover(on);
                }
            }
            break;
        default:
            for (TieDown* tiedown : mTieDowns) {
                if (tiedown->get_position() == tiedown_position_of(type)) {
                    tiedown->set_enabled(on);
                }
            }
            break;
    }
}

void ThrandaElementsMonitor::write_to_aircraft(ObserverType type, int value)
{
    if (type == Type::ENGINE_COVERS) {
        // All five are written alike, because a single one left non-zero would make aircraft_value
        // report the covers as fitted.
        for (DataId id : COVERS_WRITTEN) {
            mSimAdapter.set_int(id, value);
        }
        return;
    }
    mSimAdapter.set_int(dataref_of(type), value);
}

// Covers both lists, since silencing only one side would let the other send the copied value back.
void ThrandaElementsMonitor::set_suspended(ObserverType type, bool suspended)
{
    for (std::vector<ObserverData>* side : {&mAircraftObservers, &mProgramObservers}) {
        for (ObserverData& data : *side) {
            if (data.type != type) {
                continue;
            }
            if (suspended) {
                data.observer->suspend();
            } else {
                data.observer->resume();
            }
        }
    }
}

void ThrandaElementsMonitor::suspend_observers(ObserverType type)
{
    set_suspended(type, true);
    // One countdown serves all kinds, so a change of the chocks also prolongs a pause already
    // running for a pitot cover.
    mSuspensionCountdown = SUSPENSION_FRAMES;
    // Only requests the snapshot; update takes it after its observer passes, when the written
    // values are in place.
    mSnapshots[type].pending = true;
}

void ThrandaElementsMonitor::resume_observers(ObserverType type)
{
    set_suspended(type, false);
}

void ThrandaElementsMonitor::update(float dt)
{
    if (mSimAdapter.is_sim_paused()) {
        return;
    }
    // Nothing is observed until the delay has run out, and time spent paused does not count
    // towards it.
    if (mStartDelay > 0.0f) {
        mStartDelay -= dt;
        return;
    }
    // The program side runs first. If both sides changed since the last update, its handler
    // suspends the aircraft observer of that kind before that one has its turn, so the program's
    // value wins.
    for (ObserverData& data : mProgramObservers) {
        data.observer->update(dt);
    }
    for (ObserverData& data : mAircraftObservers) {
        data.observer->update(dt);
    }
    // Both sides as the write left them: what the end of the pause compares against.
    for (int type = 0; type < TYPE_COUNT; ++type) {
        Snapshot& snapshot = mSnapshots[type];
        if (snapshot.pending) {
            snapshot = {true, false, aircraft_value(static_cast<Type>(type)), program_value(static_cast<Type>(type))};
        }
    }
    // The update that starts a pause already counts: from 3 the countdown goes to 2, 1 and 0 in
    // three updates, and the fourth resumes.
    if (mSuspensionCountdown > 0) {
        --mSuspensionCountdown;
        return;
    }
    // All kinds are resumed before recompare, which may suspend some of them again; the other way
    // round, that new suspension would be lifted at once.
    for (Type type : RESUME_ORDER) {
        resume_observers(type);
    }
    recompare();
}

// The observers saw the changes of the pause but passed none on: the side
// that moved since the write is passed to the other one.
void ThrandaElementsMonitor::recompare()
{
    for (Type type : RESUME_ORDER) {
        Snapshot& snapshot = mSnapshots[type];
        if (!snapshot.taken) {
            continue;
        }
        // Each snapshot is used once. A transfer below asks for a new one through
        // suspend_observers, so changes during the next pause are caught as well.
        snapshot.taken = false;
        const int aircraft = aircraft_value(type);
        const int program = program_value(type);
        const bool aircraft_moved = aircraft != snapshot.aircraft;
        const bool program_moved = program != snapshot.program;
        // Both moved: neither is known to be the later one, and each will be passed on at its next change.
        if (aircraft_moved && !program_moved) {
            suspend_observers(type);
            apply_to_program(type);
        } else if (program_moved && !aircraft_moved) {
            // Here the program's combined value is sent, not that of one object, because the
            // snapshot does not tell which object changed.
            suspend_observers(type);
            write_to_aircraft(type, program);
        }
    }
}

} // namespace ZYR
