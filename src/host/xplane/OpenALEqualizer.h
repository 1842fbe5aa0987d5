#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <memory>
#include <string>
#include <vector>

#include "core/XYFunction.h"
#include "host/IEqualizer.h"

namespace ZYR {

class OpenALSound;

// One EFX equalizer effect in one auxiliary slot, shared by a group of sounds. Without
// EFX it stays inert and the sounds play unequalized.
class OpenALEqualizer : public IEqualizer
{
public:
    OpenALEqualizer() = default;
    ~OpenALEqualizer() override;
    OpenALEqualizer(const OpenALEqualizer&) = delete;
    OpenALEqualizer& operator=(const OpenALEqualizer&) = delete;

    void on_enable() override;
    void on_disable() override;
    void add_gain_provider(EqualizerBand band, EqualizerPosition position, const IValueProvider& provider,
                           Points points) override;
    void add_gain_provider(EqualizerPosition position, const IValueProvider& provider, Points low, Points mid1,
                           Points mid2, Points high, Points volume) override;
    void set_view_is_external(bool external) override;
    void update(float dt) override;

    void set_tag(const char* tag);
    void add_sound(OpenALSound& sound);
    // Every entry of the sound goes.
    void remove_sound(OpenALSound& sound);

    bool is_set_up() const { return m_set_up; }
    bool has_effects() const { return m_effects_available; }
    bool is_view_external() const { return m_view_is_external; }
    ALuint get_effect() const { return m_effect; }
    ALuint get_effect_slot() const { return m_effect_slot; }
    std::size_t get_pending_count() const { return m_pending.size(); }
    std::size_t get_attached_count() const { return m_attached.size(); }

protected:
    // The device's EFX extension and its entry points, looked up at set-up.
    virtual bool has_efx(ALCdevice* device) const;
    virtual void* find_efx_function(const char* name) const;

private:
    template <typename T>
    bool look_up(T& function, const char* name) const;
    void set_up();
    void apply_gains();
    // Forgets the device, context and names, and tells the sounds to forget this equalizer.
    void reset();
    bool context_is_alive() const;

    std::string m_tag;
    bool m_set_up = false;
    bool m_low_gain_failed = false;
    bool m_mid_high_gains_failed = false;
    bool m_effects_available = false;
    bool m_view_is_external = false;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    unsigned m_generation = 0;
    std::vector<EqualizerPosition> m_positions;
    std::vector<EqualizerBand> m_bands;
    std::vector<const IValueProvider*> m_providers;
    std::vector<std::unique_ptr<XYFunction>> m_curves;
    std::vector<OpenALSound*> m_pending;
    std::vector<OpenALSound*> m_attached;
    ALuint m_effect = 0;
    ALuint m_effect_slot = 0;

    LPALGENEFFECTS m_alGenEffects = nullptr;
    LPALDELETEEFFECTS m_alDeleteEffects = nullptr;
    LPALISEFFECT m_alIsEffect = nullptr;
    LPALEFFECTI m_alEffecti = nullptr;
    LPALEFFECTF m_alEffectf = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS m_alGenAuxiliaryEffectSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI m_alAuxiliaryEffectSloti = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS m_alDeleteAuxiliaryEffectSlots = nullptr;
};

} // namespace ZYR
