/*
 * Plays WAV files through OpenAL, one source and one buffer per sound, in a context of the
 * plug-in's own. The first sound opens the shared device and context, and each sound notes the
 * generation of the context its names came from. Once close_device() has run, older sounds count
 * as not loaded and their calls do nothing, even if a new context is made later. Each operation
 * switches to the shared context, clears old errors, does its work and logs what went wrong.
 * Position, cone and the muting by the host's sound switch reach the source in update(), which
 * must therefore run every frame.
 */
#include "host/xplane/OpenALSound.h"

#include <AL/efx.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sys/stat.h>

#include "core/Log.h"
#include "helpers/Helpers.h"
#include "host/ISimAdapter.h"
#include "host/ISimCamera.h"
#include "host/xplane/OpenALContextSwitch.h"
#include "host/xplane/OpenALEqualizer.h"
#include "host/xplane/WavReader.h"

namespace ZYR {

// Both are set by the first successful create() and cleared together in close_device().
ALCdevice* OpenALSound::mDev = nullptr;
ALCcontext* OpenALSound::mCtx = nullptr;
// Never goes back, not even in close_device(). If a sound was made under 1 and the device is
// reopened, the count is 2 and the sound's old names are not used in the new context.
unsigned OpenALSound::mGeneration = 0;
bool OpenALSound::mOpenFailed = false;
bool OpenALSound::mSilenceTold = false;
bool OpenALSound::mNoCallersContextTold = false;
// Owns its sounds until clear_cache().
std::map<std::string, OpenALSound*> OpenALSound::mCache;

namespace {

// The two host views in which the Doppler estimate runs.
constexpr int VIEW_TYPE_CHASE = 1015;
constexpr int VIEW_TYPE_CIRCLE = 1020;
// Without a current context alGetError answers an error for ever.
constexpr int MAX_ERRORS_READ = 16;

} // namespace

// The adapter is kept by reference and must outlive the sound.
OpenALSound::OpenALSound(const ISimAdapter& adapter, const char* path)
    : m_name(path != nullptr ? path : "")
    , m_adapter(adapter)
{
    create();
}

OpenALSound::OpenALSound(const ISimAdapter* adapter, const char* path)
    : OpenALSound(*adapter, path)
{
}

// Leaves the sound either ready or marked failed; it does not throw on an OpenAL error. Shared
// objects are made only when they are missing, so later sounds go straight to their own source and
// buffer.
void OpenALSound::create()
{
    if (m_adapter.get_int(operation_sound_has_sound) == 0) {
        m_failed = true;
        // The files are not to blame: one line says so for every sound.
        if (!mSilenceTold) {
            mSilenceTold = true;
            Log::log("The simulator has no sound (sim/operation/sound/has_sound is 0): the plug-in's sounds stay "
                     "silent\n");
        }
        return;
    }
    // A device that would not open once is not asked again for every sound.
    if (mOpenFailed) {
        m_failed = true;
        return;
    }
    // Read before the plug-in's context exists, so that it can be put back if making that context
    // fails.
    ALCcontext* callers = alcGetCurrentContext();
    if (callers == nullptr && !mNoCallersContextTold) {
        mNoCallersContextTold = true;
        Log::log("The old context was null\n");
    }
    if (mDev == nullptr) {
        Log::log("Opening OpenAL Device...\n");
        mDev = alcOpenDevice(nullptr);
        if (mDev == nullptr) {
            mOpenFailed = true;
            m_failed = true;
            Log::log("Could not open the default OpenAL device.\n");
            return;
        }
    }
    if (mCtx == nullptr) {
        Log::log("Creating OpenAL context...\n");
        mCtx = alcCreateContext(mDev, nullptr);
        if (mCtx == nullptr) {
            if (callers != nullptr) {
                alcMakeContextCurrent(callers);
            }
            // A device without a context is of no use here, so it is closed again and mDev stays
            // in step with mCtx.
            alcCloseDevice(mDev);
            mDev = nullptr;
            mOpenFailed = true;
            m_failed = true;
            Log::log("Could not create a context.\n");
            return;
        }
        // Counted only when a context was really made; the sound takes the new number just below.
        ++mGeneration;
    }
    m_generation = mGeneration;

    OpenALContextSwitch context(mCtx);
    clearErrors();
    alGenSources(1, &m_source);
    // The errors were cleared just above, so one found here belongs to alGenSources and not to an
    // earlier call.
    if (checkError("alGenSources", m_name.c_str()) || m_source == 0) {
        // No source left to play through.
        m_source = 0;
        m_failed = true;
        return;
    }
    // A failed load still leaves a source behind, which the destructor deletes.
    m_buffer = load(m_name.c_str());
    if (m_buffer == 0) {
        m_failed = true;
    }
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
    alSourcef(m_source, AL_PITCH, 1.0f);
    alSourcef(m_source, AL_GAIN, 1.0f);
    alSource3f(m_source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(m_source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    // Positions are taken relative to the listener, which is why update() computes an offset from
    // the camera or the pilot's head and turns it by the heading.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_source, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcef(m_source, AL_ROOM_ROLLOFF_FACTOR, 1.0f);
    checkError("create", m_name.c_str());
}

// Unlinks from the equalizers before the source name dies, so that none of them sets a send or a
// gain on it afterwards.
OpenALSound::~OpenALSound()
{
    stop();
    // A copy, because remove_sound() calls back forget_equalizer(), which erases from m_equalizers
    // during the loop.
    const std::vector<OpenALEqualizer*> equalizers = m_equalizers;
    for (OpenALEqualizer* equalizer : equalizers) {
        equalizer->remove_sound(*this);
    }
    // Names from a context that is gone belong to nobody now.
    if (is_context_alive(m_generation)) {
        OpenALContextSwitch context(mCtx);
        clearErrors();
        // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
        // one.
        if (m_source != 0) {
            alDeleteSources(1, &m_source);
        }
        if (m_buffer != 0) {
            alDeleteBuffers(1, &m_buffer);
        }
        checkError("delete", m_name.c_str());
    }
}

// Reads and parses the file before touching OpenAL, so a bad file never makes a buffer. A read or
// parse failure marks the whole sound as failed. The caller has to keep the returned name, as
// nothing is stored here but the sample width.
ALuint OpenALSound::load(const char* path)
{
    if (m_failed || path == nullptr) {
        return 0;
    }
    std::string bytes;
    bool short_read = false;
    if (!Helpers::read_file(path, bytes, &short_read)) {
        if (short_read) {
            Log::log("WAVE file load failed - could not read file.\n");
        }
        m_failed = true;
        return 0;
    }
    WavReader reader;
    const bool read = reader.read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Frees the raw file before the samples are uploaded; everything needed from here on comes
    // from the reader.
    bytes = std::string();
    if (!read) {
        Log::log(reader.get_error().c_str());
        m_failed = true;
        return 0;
    }
    // 16 bits give 2 and 8 bits give 1. set_current_offset_ratio() uses it to find the start of
    // the last sample.
    m_bytes_per_sample = reader.get_bits_per_sample() / 8;

    OpenALContextSwitch context(mCtx);
    clearErrors();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (buffer == 0) {
        Log::log("Could not generate buffer id.\n");
    }
    const std::vector<unsigned char>& samples = reader.get_samples();
    alBufferData(buffer, reader.get_bits_per_sample() == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8,
                 samples.empty() ? nullptr : samples.data(), static_cast<ALsizei>(samples.size()),
                 static_cast<ALsizei>(reader.get_sample_rate()));
    checkError("load", m_name.c_str());
    return buffer;
}

// False after a failure of its own and also once the context it was made in has gone, so it can
// change during the life of a sound.
bool OpenALSound::is_loaded() const
{
    return !m_failed && is_context_alive(m_generation);
}

// The error check comes before the context switch ends, since errors are kept per context and
// would otherwise be read from the caller's.
template <typename Work>
void OpenALSound::run(const char* operation, Work work) const
{
    if (!is_loaded()) {
        return;
    }
    OpenALContextSwitch context(mCtx);
    clearErrors();
    work();
    checkError(operation, m_name.c_str());
}

void OpenALSound::play(bool loop) const
{
    run("play", [this, loop] {
        // Looping is written on every play, so an earlier looped play does not carry over.
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(m_source);
    });
}

void OpenALSound::stop() const
{
    run("stop", [this] { alSourceStop(m_source); });
}

void OpenALSound::pause() const
{
    run("pause", [this] { alSourcePause(m_source); });
}

void OpenALSound::set_base_gain(float gain)
{
    set_base_gain(gain, true);
}

// The base gain is a second factor on top of the sound's own gain. It is stored even when the
// sound is not loaded, and applied at once by setting the current gain again.
void OpenALSound::set_base_gain(float gain, bool switch_context)
{
    m_base_gain = Helpers::limit_between(gain, 0.0f, 1.0f);
    set_gain(m_gain, switch_context);
}

void OpenALSound::set_gain(float gain)
{
    set_gain(gain, true);
}

// Writes the product of both gains but remembers the gain without the base factor: 0.8 with a base
// of 0.5 sends 0.4 and stores 0.8. With switch_context false, the caller must already have the
// shared context current.
void OpenALSound::set_gain(float gain, bool switch_context)
{
    gain = Helpers::limit_between(gain, 0.0f, 1.0f);
    if (!is_loaded()) {
        return;
    }
    OpenALContextSwitch context(mCtx, switch_context);
    clearErrors();
    if (m_adapter.get_int(operation_sound_sound_on) < 1 || m_adapter.is_sim_paused()) {
        alSourcef(m_source, AL_GAIN, 0.0f);
        // The wish is still kept in m_gain. The difference from the 0 stored here is what lets
        // apply_gain() restore the sound once the host runs with sound again.
        m_applied_gain = 0.0f;
    } else {
        alSourcef(m_source, AL_GAIN, m_base_gain * gain);
        m_applied_gain = gain;
    }
    m_gain = gain;
    checkError("set_gain", m_name.c_str());
}

void OpenALSound::set_pitch(float pitch)
{
    // A pitch that has not moved saves the context switch. The comparison is valid from the start,
    // as create() gives the source the same 1.0 that m_pitch begins with.
    if (!is_loaded() || std::fabs(pitch - m_pitch) <= 1e-6f) {
        return;
    }
    OpenALContextSwitch context(mCtx);
    clearErrors();
    alSourcef(m_source, AL_PITCH, pitch);
    m_pitch = pitch;
    checkError("set_pitch", m_name.c_str());
}

void OpenALSound::set_velocity(float x, float y, float z)
{
    run("set_velocity", [=] { alSource3f(m_source, AL_VELOCITY, x, y, z); });
}

// Only stored; update() turns it into a source position. The camera is kept by address and must
// stay valid as long as the sound is updated.
void OpenALSound::set_position(const ISimCamera& camera, float x, float y, float z)
{
    m_camera = &camera;
    m_x = x;
    m_y = y;
    m_z = z;
}

// Takes effect in the next update() that has a camera, and only with an outer angle above 0 and an
// inner angle of at least 0.
void OpenALSound::set_cone_angles(float heading_deg, float inner_deg, float outer_deg)
{
    m_cone_heading_rad = Helpers::deg_to_rad(heading_deg);
    m_cone_inner_deg = inner_deg;
    m_cone_outer_deg = outer_deg;
}

void OpenALSound::set_rolloff_factor(float factor)
{
    if (!is_loaded()) {
        return;
    }
    OpenALContextSwitch context(mCtx);
    clearErrors();
    alSourcef(m_source, AL_ROLLOFF_FACTOR, factor);
    checkError("set_rolloff_factor 1", m_name.c_str());
    alSourcef(m_source, AL_ROOM_ROLLOFF_FACTOR, factor);
    checkError("set_rolloff_factor 2", m_name.c_str());
}

// Distances below 0.01, negative ones included, are raised to 0.01.
void OpenALSound::set_rolloff_start_distance(float distance_m)
{
    run("set_rolloff_start_distance",
        [=] { alSourcef(m_source, AL_REFERENCE_DISTANCE, distance_m <= 0.01f ? 0.01f : distance_m); });
}

float OpenALSound::get_current_offset_ratio() const
{
    if (!is_loaded()) {
        return 0.0f;
    }
    OpenALContextSwitch context(mCtx);
    clearErrors();
    ALint offset = 0;
    ALint size = 0;
    alGetSourcei(m_source, AL_BYTE_OFFSET, &offset);
    alGetBufferi(m_buffer, AL_SIZE, &size);
    checkError("get_current_offset_ratio", m_name.c_str());
    // The size is 0 when the query failed or the buffer is empty; the test avoids dividing by it.
    return size > 0 ? static_cast<float>(offset) / static_cast<float>(size) : 0.0f;
}

void OpenALSound::set_current_offset_ratio(float ratio)
{
    if (!is_loaded()) {
        return;
    }
    ratio = Helpers::limit_between(ratio, 0.0f, 1.0f);
    OpenALContextSwitch context(mCtx);
    clearErrors();
    ALint size = 0;
    alGetBufferi(m_buffer, AL_SIZE, &size);
    ALint offset = static_cast<ALint>(static_cast<float>(size) * ratio);
    // OpenAL refuses an offset at the very end: the end is the last sample.
    const ALint last = size - static_cast<ALint>(m_bytes_per_sample);
    // With 1000 bytes of 16-bit samples, a ratio of 1 gives 1000 and is pulled back to 998. For an
    // empty buffer the last offset is negative, and the outer max makes it 0.
    offset = std::max(0, std::min(offset, last));
    alSourcei(m_source, AL_BYTE_OFFSET, offset);
    checkError("set_current_offset_ratio", m_name.c_str());
}

bool OpenALSound::is_playing() const
{
    if (!is_loaded()) {
        return false;
    }
    OpenALContextSwitch context(mCtx);
    clearErrors();
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    checkError("is_playing", m_name.c_str());
    return state == AL_PLAYING;
}

// Places the source around the listener, turns its cone, estimates its speed in two of the host's
// views and then brings the gain up to date. Without a camera only the gain is handled. While the
// host is paused nothing changes, so a gain muted by set_gain() stays muted until the first update
// after the pause.
void OpenALSound::update(float dt)
{
    if (m_adapter.is_sim_paused() || !is_loaded()) {
        return;
    }
    if (m_camera != nullptr) {
        float heading_deg;
        float lx;
        float ly;
        float lz;
        // The listener is the camera in external views or when the camera has taken control,
        // otherwise the pilot's head.
        if (m_adapter.get_int(graphics_view_view_is_external) != 0 || m_camera->has_control()) {
            heading_deg = m_camera->get_heading();
            lx = m_camera->get_x();
            ly = m_camera->get_y();
            lz = m_camera->get_z();
        } else {
            heading_deg = m_adapter.get_float(graphics_view_pilots_head_psi);
            lx = m_adapter.get_float(graphics_view_pilots_head_x);
            ly = m_adapter.get_float(graphics_view_pilots_head_y);
            lz = m_adapter.get_float(graphics_view_pilots_head_z);
        }
        const double e[3] = {static_cast<double>(m_x) - lx, static_cast<double>(m_y) - ly,
                             static_cast<double>(m_z) - lz};
        // Turning by the negative heading brings the offset into the listener's frame, where
        // OpenAL has -z ahead. With a heading of 90 and an offset of (10, 0, 0), x becomes 0 and z
        // becomes -10: straight ahead.
        const double a = -static_cast<double>(Helpers::deg_to_rad(heading_deg));

        OpenALContextSwitch context(mCtx);
        clearErrors();
        alSource3f(m_source, AL_POSITION, static_cast<float>(e[0] * std::cos(a) - e[2] * std::sin(a)),
                   static_cast<float>(e[1]), static_cast<float>(e[2] * std::cos(a) + e[0] * std::sin(a)));
        if (m_cone_inner_deg >= 0.0f && m_cone_outer_deg > 0.0f) {
            // The cone turns with the listener as the position does.
            const double theta = static_cast<double>(m_cone_heading_rad) + a;
            // When the cone heading equals the listener's, theta is 0 and the direction is (0, 0,
            // -1), pointing the way the listener looks.
            alSource3f(m_source, AL_DIRECTION, static_cast<float>(std::sin(theta)), 0.0f,
                       static_cast<float>(-std::cos(theta)));
            alSourcef(m_source, AL_CONE_INNER_ANGLE, m_cone_inner_deg);
            alSourcef(m_source, AL_CONE_OUTER_ANGLE, m_cone_outer_deg);
        }
        const int view_type = m_adapter.get_int(graphics_view_view_type);
        if (view_type == VIEW_TYPE_CHASE || view_type == VIEW_TYPE_CIRCLE) {
            if (m_previous_set) {
                // A frame without time gives no speed; the averages stand.
                if (dt > 0.0f) {
                    for (int k = 0; k < 3; ++k) {
                        m_velocity[k].push_value(
                            static_cast<float>((std::fabs(m_previous[k]) - std::fabs(e[k])) / static_cast<double>(dt)));
                    }
                }
                alSource3f(m_source, AL_VELOCITY, m_velocity[0].get_value(), m_velocity[1].get_value(),
                           m_velocity[2].get_value());
            } else {
                // The first frame in such a view has no earlier offset to compare with, so it only
                // records one.
                alSource3f(m_source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
            }
            // The offset is stored before rotation, so turning the head alone does not count as
            // movement.
            std::copy(e, e + 3, m_previous);
            m_previous_set = true;
        } else {
            alSource3f(m_source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
            if (m_previous_set) {
                // Dropping the old offset and the averages keeps a later return to these views
                // from measuring a jump across the time between.
                m_previous_set = false;
                for (LowPassFilter& average : m_velocity) {
                    average.clear();
                }
            }
        }
        checkError("update", m_name.c_str());
    }
    apply_gain();
}

// Relies on update() having checked that the sound is loaded and the host is not paused. It writes
// to the source only when the applied gain differs from the wanted one, which spares a context
// switch on most frames.
void OpenALSound::apply_gain()
{
    if (m_adapter.get_int(operation_sound_sound_on) < 1) {
        if (m_applied_gain > 0.0f) {
            OpenALContextSwitch context(mCtx);
            clearErrors();
            alSourcef(m_source, AL_GAIN, 0.0f);
            checkError("update", m_name.c_str());
        }
        // Differs from any audible m_gain, so the gain is written again as soon as the host's
        // sound is switched on.
        m_applied_gain = 0.0f;
    } else if (!Helpers::float_eq(m_applied_gain, m_gain)) {
        OpenALContextSwitch context(mCtx);
        clearErrors();
        alSourcef(m_source, AL_GAIN, m_gain * m_base_gain);
        m_applied_gain = m_gain;
        checkError("update", m_name.c_str());
    }
}

// Kept free of duplicates, so the destructor calls each equalizer once.
void OpenALSound::set_equalizer(OpenALEqualizer& equalizer)
{
    if (std::find(m_equalizers.begin(), m_equalizers.end(), &equalizer) == m_equalizers.end()) {
        m_equalizers.push_back(&equalizer);
    }
}

// Removes only the sound's own link and leaves the source alone; detaching the send is the
// equalizer's task.
void OpenALSound::forget_equalizer(const OpenALEqualizer& equalizer)
{
    m_equalizers.erase(std::remove(m_equalizers.begin(), m_equalizers.end(), &equalizer), m_equalizers.end());
}

// A sound that failed to load is cached too, so its file is not tried again before clear_cache().
// On a hit the adapter argument is not used, and the sound keeps the one it was made with.
OpenALSound* OpenALSound::load_from_cache(const char* path, const ISimAdapter& adapter)
{
    const std::string key(path != nullptr ? path : "");
    auto found = mCache.find(key);
    if (found != mCache.end()) {
        return found->second;
    }
    OpenALSound* sound = new OpenALSound(adapter, key.c_str());
    mCache[key] = sound;
    return sound;
}

// Pointers handed out by load_from_cache() are invalid after this. Run before close_device(), it
// still lets the destructors delete their sources and buffers themselves.
void OpenALSound::clear_cache()
{
    // Sounds unregister themselves while they go, so take them out first.
    std::vector<OpenALSound*> sounds;
    sounds.reserve(mCache.size());
    for (auto& entry : mCache) {
        sounds.push_back(entry.second);
    }
    mCache.clear();
    for (OpenALSound* sound : sounds) {
        delete sound;
    }
}

// A failed open counts until close_device() clears it, even if a device would be available by
// then.
bool OpenALSound::can_play(const ISimAdapter& adapter)
{
    return adapter.get_int(operation_sound_has_sound) != 0 && !mOpenFailed;
}

// Destroys the context before closing the device, as OpenAL will not close a device that still has
// contexts. Sounds may outlive this: with mCtx null they count as not loaded, and their
// destructors skip the OpenAL calls.
void OpenALSound::close_device()
{
    // The next device is tried afresh, and what it lacks is told again.
    mOpenFailed = false;
    mSilenceTold = false;
    mNoCallersContextTold = false;
    if (mCtx != nullptr) {
        Log::log("Destroying OpenAL Context...\n");
        // A context that is still current would be destroyed under the thread.
        if (alcGetCurrentContext() == mCtx) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(mCtx);
        mCtx = nullptr;
    }
    if (mDev != nullptr) {
        Log::log("Closing OpenAL Device...\n");
        alcCloseDevice(mDev);
        mDev = nullptr;
    }
}

// Called before an operation so that checkError() afterwards reports only what that operation
// caused. The loop has no body because alGetError() itself removes the error it returns.
void OpenALSound::clearErrors()
{
    if (alcGetCurrentContext() == nullptr) {
        return;
    }
    for (int i = 0; i < MAX_ERRORS_READ && alGetError() != AL_NO_ERROR; ++i) {
    }
}

// Reads on until no error is left, within the same limit as clearErrors(). Without a current
// context it returns false, so false does not prove that the operation was carried out.
bool OpenALSound::checkError(const char* operation, const char* name)
{
    if (alcGetCurrentContext() == nullptr) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < MAX_ERRORS_READ; ++i) {
        const ALenum error = alGetError();
        if (error == AL_NO_ERROR) {
            break;
        }
        found = true;
        const char* text = error == AL_INVALID_NAME ? "Invalid name"
            : error == AL_INVALID_ENUM              ? "Invalid enum"
            : error == AL_INVALID_VALUE             ? "Invalid value"
            : error == AL_INVALID_OPERATION         ? "Invalid operation"
            : error == AL_OUT_OF_MEMORY             ? "Out of memory"
                                                    : nullptr;
        if (text != nullptr) {
            Log::log(Helpers::format("%s | %s: %s\n", operation, name, text).c_str());
        } else {
            Log::log(Helpers::format("%s | %s: Generic error %d\n", operation, name, error).c_str());
        }
    }
    return found;
}

} // namespace ZYR
