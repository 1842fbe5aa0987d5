#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <map>
#include <string>
#include <vector>

#include "core/LowPassFilter.h"
#include "host/ISound.h"

namespace ZYR {

class ISimAdapter;
class OpenALEqualizer;

// A PCM WAV file in one OpenAL buffer, played through one source. All sounds share the
// plug-in's one device and context, made by the first sound that needs them.
class OpenALSound : public ISound
{
public:
    OpenALSound(const ISimAdapter& adapter, const char* path);
    // adapter is never null.
    OpenALSound(const ISimAdapter* adapter, const char* path);
    ~OpenALSound() override;
    OpenALSound(const OpenALSound&) = delete;
    OpenALSound& operator=(const OpenALSound&) = delete;

    void update(float dt) override;
    void play(bool loop) const override;
    void stop() const override;
    void pause() const override;
    void set_base_gain(float gain) override;
    void set_base_gain(float gain, bool switch_context) override;
    void set_gain(float gain, bool switch_context) override;
    void set_gain(float gain) override;
    void set_pitch(float pitch) override;
    void set_velocity(float x, float y, float z) override;
    void set_position(const ISimCamera& camera, float x, float y, float z) override;
    void set_cone_angles(float heading_deg, float inner_deg, float outer_deg) override;
    void set_rolloff_factor(float factor) override;
    void set_rolloff_start_distance(float distance_m) override;
    float get_current_offset_ratio() const override;
    void set_current_offset_ratio(float ratio) override;
    bool is_playing() const override;
    bool is_loaded() const override;

    // The buffer name of the file's samples, 0 when it was not loaded.
    ALuint load(const char* path);
    void set_equalizer(OpenALEqualizer& equalizer);
    // The equalizer dropped this sound and is going away or starting afresh.
    void forget_equalizer(const OpenALEqualizer& equalizer);
    ALuint get_source_id() const { return m_source; }
    ALCdevice* get_device() const { return mDev; }
    ALCcontext* get_context() const { return mCtx; }

    // The shared sound of the exact path text, made on first use; owned by the cache.
    static OpenALSound* load_from_cache(const char* path, const ISimAdapter& adapter);
    static void clear_cache();
    // Closes the device; the next sound tries a device again and tells what it lacks again.
    static void close_device();
    // False while the host has no sound or no device could be made: no sound plays, and the
    // log has said why once.
    static bool can_play(const ISimAdapter& adapter);
    // Counts the contexts made; names taken under an older count died with their context.
    static unsigned get_context_generation() { return mGeneration; }
    static bool is_context_alive(unsigned generation) { return mCtx != nullptr && generation == mGeneration; }
    static void clearErrors();
    // Logs every pending error as "operation | name: error"; true when there was one.
    static bool checkError(const char* operation, const char* name);

private:
    void create();
    void apply_gain();
    // Runs work with the shared context current and logs its errors; nothing while not loaded.
    template <typename Work>
    void run(const char* operation, Work work) const;

    std::vector<OpenALEqualizer*> m_equalizers;
    std::string m_name;
    bool m_failed = false;
    const ISimAdapter& m_adapter;
    const ISimCamera* m_camera = nullptr;
    unsigned m_generation = 0;
    ALuint m_source = 0;
    ALuint m_buffer = 0;
    unsigned m_bytes_per_sample = 1;
    float m_gain = 1.0f;
    float m_applied_gain = 1.0f;
    float m_base_gain = 1.0f;
    float m_cone_inner_deg = 0.0f;
    float m_cone_outer_deg = 0.0f;
    float m_cone_heading_rad = 0.0f;
    float m_pitch = 1.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    bool m_previous_set = false;
    double m_previous[3] = {0.0, 0.0, 0.0};
    LowPassFilter m_velocity[3] = {LowPassFilter(20), LowPassFilter(20), LowPassFilter(20)};

    static ALCdevice* mDev;
    static ALCcontext* mCtx;
    static unsigned mGeneration;
    static bool mOpenFailed;
    static bool mSilenceTold;
    static bool mNoCallersContextTold;
    static std::map<std::string, OpenALSound*> mCache;
};

} // namespace ZYR
