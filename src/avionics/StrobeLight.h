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

    bool mPreviousRight = false;
    bool mPreviousLeft = false;
    bool mSoundsCreated = false;
    std::unique_ptr<IValueProvider> mOwnSource;
    const IValueProvider& mRightSource;
    const IValueProvider& mLeftSource;
    std::unique_ptr<ISound> mLeft;
    std::unique_ptr<ISound> mRight;
};

} // namespace ZYR
