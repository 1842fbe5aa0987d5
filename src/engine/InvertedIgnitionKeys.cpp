/*
 * Runs a magneto key whose notches may be numbered differently from the host's, and plays a click
 * when it moves. The host's key value is the only store of the position: getters and setters
 * translate on the way in and out, and the notch methods work directly on host values. update()
 * waits for MagnetoForcing, then creates the sound, holds the ignition on at START and compares
 * the position with that of the last frame. On old hosts the constructor also takes over the
 * magneto commands.
 */
#include "engine/InvertedIgnitionKeys.h"

#include "core/ISystemVisitor.h"
#include "engine/IgnitionKeyState.h"
#include "engine/PartSound.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/ISound.h"

namespace ZYR {

namespace {

constexpr int OLD_HOST_VERSION = 11400;
constexpr int KEY_OFF = 0;
constexpr int KEY_BOTH = 3;
constexpr int KEY_START = 4;
// Click pitch by position in this part's numbering.
constexpr float PITCHES[] = {0.99f, 0.97f, 1.02f, 1.0f, 1.01f};

// Exchanges 1 and 2 and passes other values through. It is its own inverse, so the same function
// serves for reading and writing: host 2 reads as position 1, and position 1 is written as host 2.
int swapped(int value)
{
    if (value == 1) {
        return 2;
    }
    return value == 2 ? 1 : value;
}

} // namespace

InvertedIgnitionKeys::InvertedIgnitionKeys(ISimAdapter& adapter, unsigned engine_number)
    : mAdapter(adapter)
    , mEngineNumber(engine_number)
    , mForcing(1)
{
    // On newer hosts both handles stay 0 and the host keeps its own magneto commands.
    if (!old_host()) {
        return;
    }
    const bool first = engine_number == 0;
    const CommandId up = first ? CommandId::magnetos_magnetos_up_1 : CommandId::magnetos_magnetos_up_2;
    const CommandId down = first ? CommandId::magnetos_magnetos_down_1 : CommandId::magnetos_magnetos_down_2;
    mUpHandle = adapter.on_command(up, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            up_notch();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
    mDownHandle = adapter.on_command(down, [this](ISimAdapter::CommandPhase phase) {
        if (phase == ISimAdapter::COMMAND_BEGIN) {
            down_notch();
        }
        return ISimAdapter::COMMAND_HANDLED;
    });
}

InvertedIgnitionKeys::~InvertedIgnitionKeys()
{
    // Both handlers capture this, so they must be unregistered before the object goes.
    if (mUpHandle != 0) {
        mAdapter.unregister_command(mUpHandle);
    }
    if (mDownHandle != 0) {
        mAdapter.unregister_command(mDownHandle);
    }
}

void InvertedIgnitionKeys::accept(ISystemVisitor& visitor)
{
    visitor.visit(*this);
}

bool InvertedIgnitionKeys::old_host() const
{
    return mAdapter.get_sim_version() < OLD_HOST_VERSION;
}

int InvertedIgnitionKeys::host_key() const
{
    return mAdapter.get_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(mEngineNumber));
}

void InvertedIgnitionKeys::set_host_key(int key)
{
    mAdapter.set_int(DataId::cockpit2_engine_actuators_ignition_key, static_cast<int>(mEngineNumber), key);
}

int InvertedIgnitionKeys::get_key_position() const
{
    return old_host() ? swapped(host_key()) : host_key();
}

void InvertedIgnitionKeys::set_key_position(int position)
{
    set_host_key(old_host() ? swapped(position) : position);
}

void InvertedIgnitionKeys::up_notch()
{
    // In host values: 0 -> 2 -> 1 -> 3; BOTH and START stay.
    static const int NEXT[] = {2, 3, 1, KEY_BOTH, KEY_START};
    const int key = host_key();
    // The range check keeps the table index valid; a key value outside 0 to 4 is left alone.
    if (key >= KEY_OFF && key <= KEY_START) {
        set_host_key(NEXT[key]);
    }
}

void InvertedIgnitionKeys::down_notch()
{
    // In host values: 3 -> 1 -> 2 -> 0; OFF and START stay.
    static const int NEXT[] = {KEY_OFF, 2, 0, 1, KEY_START};
    const int key = host_key();
    if (key >= KEY_OFF && key <= KEY_START) {
        set_host_key(NEXT[key]);
    }
}

unsigned InvertedIgnitionKeys::get_engine_number() const
{
    return mEngineNumber;
}

void InvertedIgnitionKeys::set_position(float x, float y, float z)
{
    mSoundX = x;
    mSoundY = y;
    mSoundZ = z;
    // The sound is created later, in update(), so a position given before that is kept and applied
    // there.
    mSoundPositionSet = true;
    if (mClickSound) {
        place_sound();
    }
}

void InvertedIgnitionKeys::place_sound()
{
    if (const ISimCamera* camera = mAdapter.get_sim_camera()) {
        mClickSound->set_position(*camera, mSoundX, mSoundY, mSoundZ);
    }
}

void InvertedIgnitionKeys::update(float dt)
{
    if (mAdapter.is_sim_paused()) {
        return;
    }
    bool counting = false;
    const bool force = mForcing.step(mAdapter, counting);
    // With a count of 1 the first unpaused frame ends here, and the second makes the check and
    // goes on to the sound and the key.
    if (counting) {
        return;
    }
    const int engine = static_cast<int>(mEngineNumber);
    if (force) {
        mAdapter.set_int(DataId::cockpit2_engine_actuators_ignition_on, engine, KEY_BOTH);
    }
    if (!mSoundCreated) {
        // Set before the attempt, so a sound that could not be created is not tried again on every
        // frame.
        mSoundCreated = true;
        mClickSound = PartSound::create(mAdapter, "magneto_key.wav", EQUALIZER_INTERNAL);
        if (mClickSound) {
            if (mSoundPositionSet) {
                place_sound();
                mClickSound->set_rolloff_factor(4.0f);
            }
            mClickSound->set_gain(0.15f);
        }
    }
    if (mClickSound) {
        mClickSound->update(dt);
    }
    const int position = get_key_position();
    // An unexpected key value keeps the previous pitch instead of reading past the table.
    if (position >= KEY_OFF && position <= KEY_START) {
        mPitch = PITCHES[position];
    }
    // Written on every frame while the key is at START, so both magnetos stay on during cranking.
    if (position == KEY_START) {
        mAdapter.set_int(DataId::cockpit2_engine_actuators_ignition_on, engine, KEY_BOTH);
    }
    // The initial -1 marks that no position has been seen yet, so the first reading after a load
    // makes no click.
    if (mLastPosition != -1 && mLastPosition != position && mClickSound) {
        mClickSound->set_pitch(mPitch);
        mClickSound->play(false);
    }
    mLastPosition = position;
}

void InvertedIgnitionKeys::save_state(IDataReceiver& receiver) const
{
    // The raw host value is saved, without translation to this part's numbering.
    IgnitionKeyState::save(mAdapter, mEngineNumber, receiver);
}

void InvertedIgnitionKeys::load_state(const IDataProvider& provider)
{
    IgnitionKeyState::load(mAdapter, mEngineNumber, provider);
}

} // namespace ZYR
