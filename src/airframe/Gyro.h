#pragma once
#include <memory>
#include <vector>

#include "airframe/IGyroDataSource.h"
#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

class IRatioProvider;
class ISound;

// One gyro, or a bank of gyros on one supply: its speed follows the strongest
// power source, it spins down twenty times slower than it spins up, and it
// sounds its spin-up, run and run-down.
class Gyro : public System, public IGyroDataSource
{
public:
    Gyro(ISimAdapter& adapter, float spinup_s, const char* id, const char* name);
    ~Gyro() override;

    void add_power_source(const IRatioProvider& source);
    void set_gyrosound_gain(float gain);
    void set_gyrosound_max_engine_rpm(float rpm);
    unsigned get_number() const;
    int get_sound_phase() const { return mPhase; }

    void on_disable() override;
    void update(float dt) override;
    bool is_running() const override;
    float get_gyro_speed_ratio() const override;
    int get_gyro_speed_derivative_sign() const override;

private:
    enum SoundId {
        UP,
        LOOP,
        DOWN,
        SOUNDS
    };

    void unload_sounds();
    void step_sounds(bool powered);

    float mSpinup;
    float mSpeed = 0.0f;
    float mPreviousSpeed = 0.0f;
    int mDerivative = 0;
    std::vector<const IRatioProvider*> mSources;
    float mSoundGain = 1.0f;
    float mSoundEngineRads = 110.0f;
    int mEngineCount = -1;
    LinearInterpolation mGainCurve;
    std::unique_ptr<ISound> mSounds[SOUNDS];
    bool mSoundsLoaded = false;
    int mPhase = 0;
};

} // namespace ZYR
