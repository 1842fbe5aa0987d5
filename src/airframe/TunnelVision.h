#pragma once

namespace ZYR {

class IGraphicsAdapter;

// The hypoxia overlay: darkens the view from the edges toward the centre.
class TunnelVision
{
public:
    explicit TunnelVision(IGraphicsAdapter& graphics);
    virtual ~TunnelVision();
    TunnelVision(const TunnelVision&) = delete;
    TunnelVision& operator=(const TunnelVision&) = delete;

    void set_ratio(float ratio);
    float get_ratio() const;
    // The window-phase drawing.
    void draw() const;

private:
    IGraphicsAdapter& mGraphics;
    unsigned mHandle = 0;
    float mRatio = 0.0f;
};

} // namespace ZYR
