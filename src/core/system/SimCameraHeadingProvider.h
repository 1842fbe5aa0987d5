/*
 * Adapts a camera to the value provider interface, so code that reads plain values can read its
 * heading.
 */
#pragma once

#include "core/IValueProvider.h"

namespace ZYR {

class ISimCamera;

// The view camera's heading.
class SimCameraHeadingProvider : public IValueProvider
{
public:
    explicit SimCameraHeadingProvider(const ISimCamera& camera);
    ~SimCameraHeadingProvider() override;

    float get_valueprovider_value() const override;

private:
    const ISimCamera& m_camera;
};

} // namespace ZYR
