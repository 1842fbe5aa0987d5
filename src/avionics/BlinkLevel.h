#pragma once

namespace ZYR {

// A display element that blinks once a second: the level falls in the first half of each
// second of the mode's time and rises in the second half, 20 per second, unclamped.
class BlinkLevel
{
public:
    void update(float elapsed_s, float dt);
    float get_level() const;
    bool is_lit() const;

private:
    float mLevel = 0.0f;
};

} // namespace ZYR
