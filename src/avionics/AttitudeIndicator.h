#pragma once

#include "avionics/Indicator.h"

namespace ZYR {

class IAttitudeDataSource;
class IGyroDataSource;

// A gyro horizon: erect at full spin, tumbling slowly to a random attitude when its gyro
// runs down, erecting with a damped swing when it spins up, frozen while the host fails it.
class AttitudeIndicator : public Indicator
{
public:
    enum State : int {
        RUN_DOWN = 0,
        ERECTING = 1,
        ERECT = 2,
        RUNNING_DOWN = 3
    };

    AttitudeIndicator(ISimAdapter& adapter, unsigned number, const IGyroDataSource& gyro,
                      const IAttitudeDataSource& source);
    ~AttitudeIndicator() override;

    void accept(ISystemVisitor& visitor) override;
    // The frame time is not limited: the offline update passes the whole time away.
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    void set_pitch_tumble_data(float damping, float frequency);
    void set_roll_tumble_data(float damping, float frequency);
    void set_max_spooldown_pitch(int degrees);
    void set_max_spooldown_roll(int degrees);
    float get_pitch() const;
    float get_roll() const;
    unsigned get_adi_number() const;
    int get_state() const;
    float get_tumble_pitch() const;
    float get_tumble_roll() const;

private:
    void draw_tumble_targets();
    std::string key(const char* item) const;

    const IAttitudeDataSource& mSource;
    const IGyroDataSource& mGyro;
    unsigned mNumber;
    int mState = RUN_DOWN;
    float mRollOffset = 0.0f;
    float mPitchOffset = 0.0f;
    float mRollFrequency = 1.0f;
    float mPitchFrequency = 1.0f;
    float mPitch = 0.0f;
    float mRoll = 0.0f;
    float mErectionTime = 0.0f;
    float mTumblePitch = 0.0f;
    float mTumbleRoll = 0.0f;
    float mPitchDamping = 0.1f;
    float mRollDamping = 0.1f;
    int mMaxSpooldownPitch = 20;
    int mMaxSpooldownRoll = 30;
};

} // namespace ZYR
