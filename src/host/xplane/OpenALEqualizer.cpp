/*
 * Feeds gains from value providers into one EFX equalizer effect and routes a group of sounds
 * through its auxiliary slot. Work is spread over calls to update(): it waits for a loaded sound
 * to supply the device and context, sets the effect up on that call, and computes gains and
 * attaches waiting sounds on later ones. Sounds move from m_pending to m_attached once their send
 * has been set. Each sound also keeps a list of its equalizers, so either side can go first and
 * unlink itself from the other. on_disable() releases the OpenAL names and drops providers, curves
 * and sounds alike.
 */
#include "host/xplane/OpenALEqualizer.h"

#include <algorithm>
#include <string>

#include "core/IValueProvider.h"
#include "core/LinearInterpolation.h"
#include "core/Log.h"
#include "helpers/Helpers.h"
#include "host/xplane/OpenALContextSwitch.h"
#include "host/xplane/OpenALSound.h"

namespace ZYR {

namespace {

// The EFX limits of the equalizer gains.
constexpr float MIN_BAND_GAIN = 0.126f;
constexpr float MAX_BAND_GAIN = 7.943f;

} // namespace

// Virtual, like find_efx_function(), so a subclass can answer for the device; set_up() reaches the
// driver's extension only through these two.
bool OpenALEqualizer::has_efx(ALCdevice* device) const
{
    return alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
}

// The lookup runs while update() holds the shared context current.
void* OpenALEqualizer::find_efx_function(const char* name) const
{
    return alGetProcAddress(name);
}

// Stores the address even when it is null, so a failed lookup overwrites whatever an earlier
// set-up left in the pointer.
template <typename T>
bool OpenALEqualizer::look_up(T& function, const char* name) const
{
    function = reinterpret_cast<T>(find_efx_function(name));
    return function != nullptr;
}

// Only unlinks the sounds. The effect and the slot are released in on_disable(), which has to run
// while their context is still alive.
OpenALEqualizer::~OpenALEqualizer()
{
    // Sounds may outlive us; they must not come back to a dead equalizer.
    for (OpenALSound* sound : m_pending) {
        sound->forget_equalizer(*this);
    }
    for (OpenALSound* sound : m_attached) {
        sound->forget_equalizer(*this);
    }
}

// Nothing can be made yet: the device comes from a loaded sound, so set-up waits for update().
void OpenALEqualizer::on_enable() {}

// Takes the sends off the sources first, then deletes the slot, then the effect the slot was
// holding. Providers, curves and sounds are dropped as well, so they must be added again before
// the equalizer has anything to do.
void OpenALEqualizer::on_disable()
{
    // Decided once for the whole teardown. When the context is gone, the null passed to the switch
    // makes it do nothing and every OpenAL call below is skipped, while the lists are still
    // cleared.
    const bool alive = m_context != nullptr && OpenALSound::is_context_alive(m_generation);
    OpenALContextSwitch context(alive ? m_context : nullptr);
    if (alive) {
        OpenALSound::clearErrors();
    }
    for (OpenALSound* sound : m_pending) {
        sound->forget_equalizer(*this);
    }
    for (OpenALSound* sound : m_attached) {
        // OpenAL keeps a slot that a source still sends to.
        if (alive && m_effect_slot != 0 && sound->is_loaded()) {
            alSource3i(sound->get_source_id(), AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
        }
        sound->forget_equalizer(*this);
    }
    m_positions.clear();
    m_bands.clear();
    m_providers.clear();
    m_pending.clear();
    m_attached.clear();
    // A slot made before the effect failed is released too; nothing is released into a
    // context that was destroyed already.
    if (alive && m_alDeleteEffects != nullptr && m_alDeleteAuxiliaryEffectSlots != nullptr) {
        if (m_effect_slot != 0) {
            m_alDeleteAuxiliaryEffectSlots(1, &m_effect_slot);
        }
        if (m_effect != 0) {
            m_alDeleteEffects(1, &m_effect);
        }
    }
    if (alive) {
        OpenALSound::checkError("delete Equalizer", m_tag.c_str());
    }
    m_curves.clear();
    reset();
}

// Clears the names without deleting them, so it is for names already released or lost with their
// context. With m_device null and m_set_up false, the next update() looks for a loaded sound and
// sets up again; the failure flags go too, so every band gets a new try.
void OpenALEqualizer::reset()
{
    m_effect = 0;
    m_effect_slot = 0;
    m_view_is_external = false;
    m_effects_available = false;
    m_set_up = false;
    m_low_gain_failed = false;
    m_mid_high_gains_failed = false;
    m_device = nullptr;
    m_context = nullptr;
    m_generation = 0;
}

// Entry i of m_positions, m_bands, m_providers and m_curves describes one gain, so the four must
// grow together. The provider is kept by address and has to stay alive until on_disable() clears
// the list.
void OpenALEqualizer::add_gain_provider(EqualizerBand band, EqualizerPosition position, const IValueProvider& provider,
                                        Points points)
{
    m_positions.push_back(position);
    m_bands.push_back(band);
    m_providers.push_back(&provider);
    m_curves.emplace_back(new LinearInterpolation(std::move(points)));
}

// One provider drives all five bands, each through its own curve; this adds five entries that
// share a position.
void OpenALEqualizer::add_gain_provider(EqualizerPosition position, const IValueProvider& provider, Points low,
                                        Points mid1, Points mid2, Points high, Points volume)
{
    add_gain_provider(EQ_BAND_LOW, position, provider, std::move(low));
    add_gain_provider(EQ_BAND_MID1, position, provider, std::move(mid1));
    add_gain_provider(EQ_BAND_MID2, position, provider, std::move(mid2));
    add_gain_provider(EQ_BAND_HIGH, position, provider, std::move(high));
    add_gain_provider(EQ_BAND_VOLUME, position, provider, std::move(volume));
}

void OpenALEqualizer::set_view_is_external(bool external)
{
    m_view_is_external = external;
}

void OpenALEqualizer::set_tag(const char* tag)
{
    // A std::string must not be built from a null pointer, so null becomes an empty tag.
    m_tag = tag != nullptr ? tag : "";
}

// The sound only waits here; apply_gains() sets its send once the effect works. A sound added
// twice is listed twice here but holds this equalizer once.
void OpenALEqualizer::add_sound(OpenALSound& sound)
{
    m_pending.push_back(&sound);
    sound.set_equalizer(*this);
}

void OpenALEqualizer::remove_sound(OpenALSound& sound)
{
    // The sound may be in either list, depending on whether apply_gains() has run since it was
    // added.
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), &sound), m_pending.end());
    m_attached.erase(std::remove(m_attached.begin(), m_attached.end(), &sound), m_attached.end());
    sound.forget_equalizer(*this);
}

void OpenALEqualizer::update(float)
{
    // Any loaded sound will do, since all sounds share one device and context. The generation is
    // noted with them so that a later context can be told from this one.
    if (m_device == nullptr) {
        for (OpenALSound* sound : m_pending) {
            if (sound->is_loaded()) {
                m_device = sound->get_device();
                m_context = sound->get_context();
                m_generation = OpenALSound::get_context_generation();
                break;
            }
        }
        if (m_device == nullptr) {
            return;
        }
    }
    if (m_context == nullptr) {
        return;
    }
    if (!OpenALSound::is_context_alive(m_generation)) {
        // The device was closed under us: its names are gone, a later sound sets up afresh.
        reset();
        return;
    }
    OpenALContextSwitch context(m_context);
    // Set-up takes a whole call. A sound waiting from the start is therefore attached on the next
    // update(), and gets its volume gain on the one after that.
    if (!m_set_up) {
        set_up();
        return;
    }
    if (!m_effects_available || m_positions.size() != m_bands.size() || m_bands.size() != m_providers.size()) {
        return;
    }
    apply_gains();
}

void OpenALEqualizer::set_up()
{
    // Set before anything can fail, so a device without EFX is checked once and not on every
    // frame; only reset() allows another try.
    m_set_up = true;
    OpenALSound::clearErrors();
    Log::log((m_tag + " Checking extensions...\n").c_str());
    if (!has_efx(m_device)) {
        m_effects_available = false;
        return;
    }
    m_effects_available = true;
    bool found = look_up(m_alGenEffects, "alGenEffects");
    // The lookup stands left of && so that it runs even after an earlier miss, and every pointer
    // is assigned.
    found = look_up(m_alDeleteEffects, "alDeleteEffects") && found;
    found = look_up(m_alIsEffect, "alIsEffect") && found;
    found = look_up(m_alEffecti, "alEffecti") && found;
    found = look_up(m_alEffectf, "alEffectf") && found;
    found = look_up(m_alGenAuxiliaryEffectSlots, "alGenAuxiliaryEffectSlots") && found;
    found = look_up(m_alAuxiliaryEffectSloti, "alAuxiliaryEffectSloti") && found;
    found = look_up(m_alDeleteAuxiliaryEffectSlots, "alDeleteAuxiliaryEffectSlots") && found;
    if (!found) {
        Log::log((m_tag + " OpenAL: Unable to get the extensions pointers\n").c_str());
        m_effects_available = false;
        // Without these two, on_disable() makes no attempt to delete names.
        m_alDeleteEffects = nullptr;
        m_alDeleteAuxiliaryEffectSlots = nullptr;
        return;
    }
    const char* tag = m_tag.c_str();
    OpenALSound::clearErrors();
    m_alGenAuxiliaryEffectSlots(1, &m_effect_slot);
    OpenALSound::checkError("alGenAuxiliaryEffectSlots Equalizer", tag);
    m_alGenEffects(1, &m_effect);
    OpenALSound::checkError("alGenEffects Equalizer", tag);
    // The slot may already exist at this point. It stays in m_effect_slot with the delete
    // functions still set, so on_disable() can release it.
    if (m_alIsEffect(m_effect) != AL_TRUE) {
        m_effects_available = false;
        Log::log((m_tag + " Did not create OpenAL Equalizer Effect\n").c_str());
        return;
    }
    // The type comes first, because an effect accepts the equalizer parameters only once it is an
    // equalizer.
    m_alEffecti(m_effect, AL_EFFECT_TYPE, AL_EFFECT_EQUALIZER);
    OpenALSound::checkError("set AL_EFFECT_TYPE, AL_EFFECT_EQUALIZER", tag);
    m_alEffectf(m_effect, AL_EQUALIZER_LOW_CUTOFF, 300.0f);
    OpenALSound::checkError("set AL_EQUALIZER_LOW_CUTOFF, 300", tag);
    m_alEffectf(m_effect, AL_EQUALIZER_MID1_CENTER, 450.0f);
    OpenALSound::checkError("set AL_EQUALIZER_MID1_CENTER, 450", tag);
    m_alEffectf(m_effect, AL_EQUALIZER_MID2_CENTER, 1200.0f);
    OpenALSound::checkError("set AL_EQUALIZER_MID2_CENTER, 1200", tag);
    m_alEffectf(m_effect, AL_EQUALIZER_HIGH_CUTOFF, 4000.0f);
    OpenALSound::checkError("set AL_EQUALIZER_HIGH_CUTOFF, 4000", tag);
}

// Multiplies the curve values of all entries that apply in the current view, writes them to the
// effect, then loads the effect into the slot. The context must be current and set_up() must have
// succeeded, which update() sees to.
void OpenALEqualizer::apply_gains()
{
    // Starts at 1, so a band without an applicable provider stays neutral. Two low entries giving
    // 0.5 and 0.2 make 0.1, which is raised to 0.126 when it is written.
    float gains[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < m_providers.size(); ++i) {
        const EqualizerPosition position = m_positions[i];
        const bool applies = position == EQ_POSITION_ALWAYS ||
            (position == EQ_POSITION_EXTERNAL && m_view_is_external) ||
            (position == EQ_POSITION_INTERNAL && !m_view_is_external);
        const int band = m_bands[i];
        if (!applies || band < EQ_BAND_LOW || band > EQ_BAND_VOLUME) {
            continue;
        }
        gains[band] *= m_curves[i]->get_y_value(m_providers[i]->get_valueprovider_value());
    }

    const char* tag = m_tag.c_str();
    OpenALSound::clearErrors();
    if (!m_low_gain_failed) {
        m_alEffectf(m_effect, AL_EQUALIZER_LOW_GAIN,
                    Helpers::limit_between(gains[EQ_BAND_LOW], MIN_BAND_GAIN, MAX_BAND_GAIN));
        // One failure stops further writes of this band, which would otherwise log the same error
        // on every frame.
        m_low_gain_failed = OpenALSound::checkError("update eq low gain", tag);
    }
    if (!m_mid_high_gains_failed) {
        const struct {
            ALenum parameter;
            int band;
            const char* operation;
        } bands[] = {
            {AL_EQUALIZER_MID1_GAIN, EQ_BAND_MID1, "update eq mid1 gain"},
            {AL_EQUALIZER_MID2_GAIN, EQ_BAND_MID2, "update eq mid2 gain"},
            {AL_EQUALIZER_HIGH_GAIN, EQ_BAND_HIGH, "update eq high gain"},
        };
        for (const auto& b : bands) {
            m_alEffectf(m_effect, b.parameter, Helpers::limit_between(gains[b.band], MIN_BAND_GAIN, MAX_BAND_GAIN));
            if (OpenALSound::checkError(b.operation, tag)) {
                // The three upper bands share one flag: if mid1 fails, mid2 and high are not tried
                // now or later.
                m_mid_high_gains_failed = true;
                break;
            }
        }
    }
    for (OpenALSound* sound : m_attached) {
        // The false keeps the sound from switching contexts, as update() already holds the shared
        // one. The sound limits the value to 0..1, so a volume above 1 does not amplify.
        sound->set_base_gain(gains[EQ_BAND_VOLUME], false);
    }
    // Reloading the effect makes the new parameters take effect.
    m_alAuxiliaryEffectSloti(m_effect_slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(m_effect));
    if (OpenALSound::checkError("alAuxiliaryEffectSloti Equalizer", tag)) {
        // Ends the gain updates until reset(), and sounds still waiting are not attached.
        m_effects_available = false;
        return;
    }
    for (OpenALSound* sound : m_pending) {
        if (sound->is_loaded()) {
            alSource3i(sound->get_source_id(), AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(m_effect_slot), 0,
                       AL_FILTER_NULL);
            OpenALSound::checkError("Attach effect", tag);
        }
        m_attached.push_back(sound);
    }
    m_pending.clear();
}

} // namespace ZYR
