#pragma once
#include "core/IUpdate.h"

namespace ZYR {

class ISimCamera;

// One sound from a WAV file, placed in 3-D around the listener. A sound that failed to
// load accepts and ignores every command.
class ISound : public IUpdate
{
public:
    // Places the source for this frame and re-applies the gain; called once a frame while in use.
    void update(float dt) override = 0;
    virtual void play(bool loop) const = 0;
    virtual void stop() const = 0;
    virtual void pause() const = 0;
    // A second gain factor, 0 to 1, beside the gain.
    virtual void set_base_gain(float gain) = 0;
    virtual void set_base_gain(float gain, bool switch_context) = 0;
    // 0 to 1; muted while the host's sound is off or the host is paused.
    virtual void set_gain(float gain, bool switch_context) = 0;
    virtual void set_gain(float gain) = 0;
    virtual void set_pitch(float pitch) = 0;
    virtual void set_velocity(float x, float y, float z) = 0;
    // Metres in aircraft axes; the listener is the camera or the pilot's head.
    virtual void set_position(const ISimCamera& camera, float x, float y, float z) = 0;
    // Used while inner >= 0 and outer > 0; heading in degrees in aircraft axes.
    virtual void set_cone_angles(float heading_deg, float inner_deg, float outer_deg) = 0;
    virtual void set_rolloff_factor(float factor) = 0;
    virtual void set_rolloff_start_distance(float distance_m) = 0;
    // Playback position as a ratio of the whole sound.
    virtual float get_current_offset_ratio() const = 0;
    virtual void set_current_offset_ratio(float ratio) = 0;
    virtual bool is_playing() const = 0;
    virtual bool is_loaded() const = 0;
    ~ISound() override = default;
};

} // namespace ZYR
