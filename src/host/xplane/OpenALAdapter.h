#pragma once
#include "core/IActivated.h"
#include "core/IUpdate.h"
#include "host/ISoundAdapter.h"
#include "host/xplane/OpenALEqualizer.h"

namespace ZYR {

class ISimAdapter;
class OpenALSound;

// The sound service: sounds, the sound cache and the internal, external and engine
// equalizers. The first sound opens the shared device; on_disable closes it.
class OpenALAdapter : public ISoundAdapter, public IUpdate, public IActivated
{
public:
    explicit OpenALAdapter(ISimAdapter& adapter);
    OpenALAdapter(const OpenALAdapter&) = delete;
    OpenALAdapter& operator=(const OpenALAdapter&) = delete;

    ISound* new_sound(const char* path, EqualizerType type) override;
    ISound* cache_sound(const char* path, EqualizerType type) override;
    IEqualizer* get_equalizer(EqualizerType type) override;
    bool can_play() const override;
    ~OpenALAdapter() override;
    void update(float dt) override;
    void on_enable() override;
    void on_disable() override;

private:
    OpenALEqualizer* find_equalizer(EqualizerType type);
    void join(OpenALSound& sound, EqualizerType type);

    ISimAdapter& m_adapter;
    OpenALEqualizer m_internal;
    OpenALEqualizer m_external;
    OpenALEqualizer m_engine;
};

} // namespace ZYR
