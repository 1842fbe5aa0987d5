#pragma once

namespace ZYR {

class ISimAdapter;

// Notices the frame the aircraft touches the ground and the vertical speed it
// came down with (the last one read in the air).
class TouchdownDetector
{
public:
    explicit TouchdownDetector(const ISimAdapter& adapter);
    virtual ~TouchdownDetector();

    // True in the frame of a touchdown.
    bool update();
    float get_touchdown_fpm() const;

private:
    const ISimAdapter& mSimAdapter;
    bool mKnown = false;
    bool mOnGround = true;
    float mAirborneFpm = 0.0f;
    float mTouchdownFpm = 0.0f;
};

} // namespace ZYR
