#pragma once

#include <memory>
#include <string>

namespace ZYR {

class IRatioProvider;
class ISimAdapter;
class ISound;

// One-shot clicks that follow a ratio: the on-sound when it rises to 1, the off-sound
// (without one, the on-sound at pitch 0.85) when it falls to 0. A click still playing
// is not restarted. The sounds are made at the first update.
class SwitchClickSound
{
public:
    SwitchClickSound(const ISimAdapter& adapter, std::string on_path, std::string off_path,
                     const IRatioProvider& ratio);
    ~SwitchClickSound();

    void update(float dt);
    void set_position(float x, float y, float z);
    void set_rolloff_factor(float factor);
    void set_gain(float gain);

private:
    void create();

    const ISimAdapter& m_adapter;
    const IRatioProvider& m_ratio;
    std::string m_on_path;
    std::string m_off_path;
    std::unique_ptr<ISound> m_on;
    std::unique_ptr<ISound> m_off;
    bool m_created = false;
    float m_last = 0.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    float m_rolloff = 1.0f;
    float m_gain = 1.0f;
};

} // namespace ZYR
