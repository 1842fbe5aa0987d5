#pragma once

#include <string>

#include "core/IPosition3D.h"

namespace ZYR {

class Position3D : public IPosition3D
{
public:
    Position3D(float x, float y, float z, float heading, float pitch, float roll);
    Position3D(float x, float y, float z, float heading, float pitch, float roll, const char* tag);
    ~Position3D() override;

    float x() const override;
    float y() const override;
    float z() const override;
    float heading() const override;
    float pitch() const override;
    float roll() const override;
    float get_distance_from(const IPosition3D& other) const override;
    const char* get_tag() const override;

    // Euclidean distance between two positions, attitude ignored.
    static float distance(const IPosition3D& a, const IPosition3D& b);

private:
    std::string m_tag;
    float m_x;
    float m_y;
    float m_z;
    float m_heading;
    float m_pitch;
    float m_roll;
};

} // namespace ZYR
