#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "host/DataId.h"
#include "host/ISoundAdapter.h"

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class ISimCamera;
class ISound;

// One looping, placed sound whose gain is the product of its gain providers and the
// host volume, and whose pitch is the product of its pitch providers.
class ProviderControlledSound : public IUpdate, public IActivated
{
public:
    // path: the full path of the WAV file.
    ProviderControlledSound(const ISimAdapter& adapter, const char* path);
    ProviderControlledSound(const ISimAdapter& adapter, const char* path, EqualizerType equalizer);
    ProviderControlledSound(const ProviderControlledSound&) = delete;
    ProviderControlledSound& operator=(const ProviderControlledSound&) = delete;

    void update(float dt) override;
    ~ProviderControlledSound() override;
    void on_enable() override;
    // Stops and releases the sound; the next update makes it again.
    void on_disable() override;

    // Providers are kept by reference, not owned.
    void add_gain_provider(const IRatioProvider& provider);
    void add_pitch_provider(const IRatioProvider& provider);
    void set_internal(bool plays);
    void set_external(bool plays);
    void set_volume_dataref(DataId id);
    // Placement, rolloff and cone reach the sound when it is made, at the first update.
    void set_position(const ISimCamera& camera, float x, float y, float z);
    void set_rolloff_factor(float factor);
    void set_rolloff_start_distance(float distance_m);
    // Applied only with an inner angle above 0.
    void set_cone_angles(float heading_deg, float inner_deg, float outer_deg);

private:
    void create();
    void stop();

    const ISimAdapter& mAdapter;
    const ISimCamera* mCamera = nullptr;
    float mX = 0.0f;
    float mY = 0.0f;
    float mZ = 0.0f;
    float mRolloffFactor = 1.0f;
    float mRolloffStartDistance = 1.0f;
    float mConeInner = 0.0f;
    float mConeOuter = 0.0f;
    float mConeHeading = 0.0f;
    std::vector<const IRatioProvider*> mGainProviders;
    std::vector<const IRatioProvider*> mPitchProviders;
    std::unique_ptr<ISound> mSound;
    std::string mPath;
    EqualizerType mEqualizer = EQUALIZER_NONE;
    bool mExternal = true;
    bool mInternal = true;
    DataId mVolume = DataId::operation_sound_engine_volume_ratio;
};

} // namespace ZYR
