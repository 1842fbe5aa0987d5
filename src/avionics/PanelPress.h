#pragma once

namespace ZYR {

// The press ratio of a panel button driven by a host command: 1 from the begin phase to
// the end phase. A press that begins and ends between two frames (a command sent once)
// stays down until one frame has seen it, so that it is not lost.
class PanelPress
{
public:
    void press();
    void release();
    // At the end of each frame that fed the ratio to the unit.
    void frame_done();
    float get_ratio() const;
    bool is_down() const;

private:
    float mRatio = 0.0f;
    bool mSeen = true;
    bool mReleasePending = false;
};

} // namespace ZYR
