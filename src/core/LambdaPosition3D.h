/*
 * Stands in for a position that may be replaced at run time, so holders of this object need not be
 * told of the switch.
 */
#pragma once

#include <functional>

#include "core/IPosition3D.h"

namespace ZYR {

// Follows whichever position the callable returns at each query.
class LambdaPosition3D : public IPosition3D
{
public:
    explicit LambdaPosition3D(std::function<const IPosition3D*()> source);
    ~LambdaPosition3D() override;

    float x() const override;
    float y() const override;
    float z() const override;
    float heading() const override;
    float pitch() const override;
    float roll() const override;
    float get_distance_from(const IPosition3D& other) const override;
    const char* get_tag() const override;

private:
    // Returns a plain pointer that is never deleted here; ownership stays outside.
    std::function<const IPosition3D*()> m_source;
};

} // namespace ZYR
