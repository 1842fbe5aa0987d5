/*
 * Creates sounds and attaches them to one of three equalizers, which it owns and drives. Both ways
 * of making a sound go through join, and update passes the current view and the elapsed time to
 * the equalizers. Disabling also empties the sound cache and closes the device, and the destructor
 * does the same.
 */
#include "host/xplane/OpenALAdapter.h"

#include "host/ISimAdapter.h"
#include "host/xplane/OpenALSound.h"

namespace ZYR {

OpenALAdapter::OpenALAdapter(ISimAdapter& adapter)
    : m_adapter(adapter)
{
    m_internal.set_tag("Internal Equalizer");
    m_external.set_tag("External Equalizer");
    m_engine.set_tag("Engine Equalizer");
}

// The cache and the device are the adapter's: nothing of them may outlive it.
OpenALAdapter::~OpenALAdapter()
{
    on_disable();
}

OpenALEqualizer* OpenALAdapter::find_equalizer(EqualizerType type)
{
    switch (type) {
        case EQUALIZER_INTERNAL:
            return &m_internal;
        case EQUALIZER_EXTERNAL:
            return &m_external;
        case EQUALIZER_ENGINE:
            return &m_engine;
        default:
            return nullptr;
    }
}

void OpenALAdapter::join(OpenALSound& sound, EqualizerType type)
{
    if (OpenALEqualizer* equalizer = find_equalizer(type)) {
        equalizer->add_sound(sound);
    }
}

ISound* OpenALAdapter::new_sound(const char* path, EqualizerType type)
{
    OpenALSound* sound = new OpenALSound(m_adapter, path);
    join(*sound, type);
    return sound;
}

ISound* OpenALAdapter::cache_sound(const char* path, EqualizerType type)
{
    OpenALSound* sound = OpenALSound::load_from_cache(path, m_adapter);
    // Runs on each request, also for a sound already cached, so add_sound can be given the same
    // sound again.
    join(*sound, type);
    return sound;
}

IEqualizer* OpenALAdapter::get_equalizer(EqualizerType type)
{
    return find_equalizer(type);
}

bool OpenALAdapter::can_play() const
{
    return OpenALSound::can_play(m_adapter);
}

void OpenALAdapter::update(float dt)
{
    // While paused, the equalizers are told of no view change and receive no time.
    if (m_adapter.is_sim_paused()) {
        return;
    }
    const bool external = m_adapter.get_int(graphics_view_view_is_external) != 0;
    m_internal.set_view_is_external(external);
    m_external.set_view_is_external(external);
    m_engine.set_view_is_external(external);
    m_internal.update(dt);
    m_external.update(dt);
    m_engine.update(dt);
}

void OpenALAdapter::on_enable()
{
    m_internal.on_enable();
    m_external.on_enable();
    m_engine.on_enable();
}

void OpenALAdapter::on_disable()
{
    m_internal.on_disable();
    m_external.on_disable();
    m_engine.on_disable();
    // Cached sounds go before the shared device is closed.
    OpenALSound::clear_cache();
    OpenALSound::close_device();
}

} // namespace ZYR
