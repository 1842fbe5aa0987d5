#pragma once

#include <memory>

#include "avionics/Light.h"

namespace ZYR {

class DatarefValueProvider;
class ISound;
class IValueProvider;

// The strobes with a flash sound on each wing tip, fired by the host's flash items.
class StrobeLight : public Light
{
public:
    // One flash source, the host's, for both wings.
    StrobeLight(ISimAdapter& adapter, const char* name);
    StrobeLight(ISimAdapter& adapter, const char* name, DatarefValueProvider& left, DatarefValueProvider& right);
    ~StrobeLight() override;

    void on_disable() override;
    void update(float dt) override;

private:
    void flash(const IValueProvider& source, ISound* sound, bool& previous, float dt);

    bool m_previous_right = false;
    bool m_previous_left = false;
    bool m_sounds_created = false;
    std::unique_ptr<IValueProvider> m_own_source;
    const IValueProvider& m_right_source;
    const IValueProvider& m_left_source;
    std::unique_ptr<ISound> m_left;
    std::unique_ptr<ISound> m_right;
};

} // namespace ZYR
