#pragma once
#include <array>
#include <memory>

#include "core/IRatioProvider.h"
#include "core/LinearInterpolation.h"
#include "core/system/System.h"

namespace ZYR {

class ISound;

// A sliding canopy with its locking handle: one travel ratio covers first the
// handle, then the canopy; the airspeed limits how far it may open, and its
// cover holds it shut.
class Canopy : public System, public IRatioProvider
{
public:
    explicit Canopy(ISimAdapter& adapter);
    ~Canopy() override;

    float get_total_ratio() const;
    void set_total_ratio(float ratio);
    float get_open_ratio() const;
    float get_handle_ratio() const;
    void toggle_cover_visible();
    void set_cover_visible(bool visible);
    bool is_cover_visible() const;
    void set_handle_limit(float limit);
    void set_canopy_open_limit_linearinterpolation(Points points);
    void set_handle_position(float x, float y, float z);
    void set_canopy_back_position(float x, float y, float z);
    float get_rain_timer() const;
    float get_target_ratio() const { return mTarget; }

    void accept(ISystemVisitor& visitor) override;
    void on_disable() override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;
    float get_ratioprovider_value() const override;

private:
    enum SoundId {
        OPEN,
        CLOSE,
        LEFT_SLIDE,
        RIGHT_SLIDE,
        HANDLE_OPEN,
        HANDLE_CLOSE,
        SOUNDS
    };

    void load_sounds();
    float open_ratio_of(float total) const;
    float handle_ratio_of(float total) const;
    void play_once(SoundId id, float gain);

    float mTotal = 0.0f;
    float mTarget = 0.0f;
    float mHandleLimit = 0.0f;
    std::unique_ptr<LinearInterpolation> mOpenLimit;
    LinearInterpolation mRain;
    double mRainStart = -1.0;
    bool mCoverShown = false;
    float mHandleX = -1000.0f;
    float mHandleY = -1000.0f;
    float mHandleZ = -1000.0f;
    float mBackX = -1000.0f;
    float mBackY = -1000.0f;
    float mBackZ = -1000.0f;
    float mPreviousOpen = 0.0f;
    float mPreviousHandle = 0.0f;
    float mSlideLevel = 0.0f;
    bool mSoundsLoaded = false;
    std::array<std::unique_ptr<ISound>, SOUNDS> mSounds;
    std::array<unsigned, 4> mHandles{};
};

} // namespace ZYR
