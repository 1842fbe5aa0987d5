#pragma once

#include <memory>

#include "avionics/Indicator.h"

namespace ZYR {

class ISimCamera;
class ISound;

// The chronometer's crown: a position the panel sets, kept and reported modulo 60, that
// clicks when it changes with every engine stopped.
class ChronoCrown : public Indicator
{
public:
    ChronoCrown(ISimAdapter& adapter, const ISimCamera& camera, float x, float y, float z);
    ~ChronoCrown() override;

    void accept(ISystemVisitor& visitor) override;
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    int get_value() const;
    void set_value(int position);

private:
    const ISimCamera& mCamera;
    float mX;
    float mY;
    float mZ;
    int mPosition = 0;
    int mPrevious = 0;
    int mEngineCount = -1;
    std::unique_ptr<ISound> mClick;
    bool mClickMade = false;
};

} // namespace ZYR
