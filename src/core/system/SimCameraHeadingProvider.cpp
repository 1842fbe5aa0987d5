/*
 * Passes the camera's heading through on each request, without caching it; the camera is held by
 * reference and must outlive this object.
 */
#include "core/system/SimCameraHeadingProvider.h"

#include "host/ISimCamera.h"

namespace ZYR {

SimCameraHeadingProvider::SimCameraHeadingProvider(const ISimCamera& camera)
    : m_camera(camera)
{
}

SimCameraHeadingProvider::~SimCameraHeadingProvider() = default;

float SimCameraHeadingProvider::get_valueprovider_value() const
{
    return m_camera.get_heading();
}

} // namespace ZYR
