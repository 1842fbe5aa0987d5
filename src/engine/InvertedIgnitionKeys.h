#pragma once

#include <memory>

#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"
#include "engine/MagnetoForcing.h"

namespace ZYR {

class ISimAdapter;
class ISound;

// A magneto key whose notches run OFF, R, L, BOTH, START: kept from one flight to the
// next, forced on for running or airborne starts, clicking at every notch. Hosts before
// 11400 number R and L the other way round; there it takes the host's magneto up and
// down commands so that they step through its own order.
class InvertedIgnitionKeys : public ISystemVisitable, public IUpdate, public IStateful
{
public:
    InvertedIgnitionKeys(ISimAdapter& adapter, unsigned engine_number);
    ~InvertedIgnitionKeys() override;

    InvertedIgnitionKeys(const InvertedIgnitionKeys&) = delete;
    InvertedIgnitionKeys& operator=(const InvertedIgnitionKeys&) = delete;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    // Cockpit position of the click.
    void set_position(float x, float y, float z);
    // In this part's notch numbering.
    int get_key_position() const;
    void set_key_position(int position);
    void up_notch();
    void down_notch();
    unsigned get_engine_number() const;

private:
    bool old_host() const;
    int host_key() const;
    void set_host_key(int key);
    void place_sound();

    ISimAdapter& mAdapter;
    unsigned mEngineNumber;
    MagnetoForcing mForcing;
    int mLastPosition = -1;
    float mPitch = 1.0f;
    std::unique_ptr<ISound> mClickSound;
    bool mSoundCreated = false;
    bool mSoundPositionSet = false;
    float mSoundX = 0.0f;
    float mSoundY = 0.0f;
    float mSoundZ = 0.0f;
    unsigned mUpHandle = 0;
    unsigned mDownHandle = 0;
};

} // namespace ZYR
