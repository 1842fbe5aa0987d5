#pragma once
#include <vector>

namespace ZYR {

class IUpdate;

// The parts an aircraft updates each frame, in their order. An aircraft makes all its parts
// when it is built, so the list made on the first frame serves every frame after it and no
// frame builds one.
class FrameParts
{
public:
    // The list, made by list() on the first call; null entries are parts the variant lacks.
    template <typename List>
    const std::vector<IUpdate*>& listed(List list)
    {
        if (!mListed) {
            mParts = list();
            mListed = true;
        }
        return mParts;
    }
    // Updates every listed part that exists, in order.
    template <typename List>
    void update(float dt, List list)
    {
        update_all(listed(list), dt);
    }

private:
    static void update_all(const std::vector<IUpdate*>& parts, float dt);

    std::vector<IUpdate*> mParts;
    bool mListed = false;
};

} // namespace ZYR
