#pragma once

namespace ZYR {

class ISimAdapter;

// Looks once, a few unpaused frames after a load, whether the flight starts with the
// engines running or in the air, where the magnetos must be on.
class MagnetoForcing
{
public:
    explicit MagnetoForcing(unsigned force_update);

    // Counts an unpaused frame. Answers true on the one frame of the check when the
    // magnetos must be forced on; sets counting while the frames before it run.
    bool step(const ISimAdapter& adapter, bool& counting);

private:
    unsigned mUpdateCount = 0;
    unsigned mForceUpdate;
};

} // namespace ZYR
