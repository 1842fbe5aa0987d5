#pragma once
#include <list>

#include "core/IHotSpotsProvider.h"
#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class Position3D;

// Tow mode: moving the parked aircraft by hand. Only the frame of it that the
// aircraft configuration drives exists yet; tow mode itself never starts.
class Towing : public IMessenger, public IUpdate, public IHotSpotsProvider
{
public:
    explicit Towing(ISimAdapter& adapter);
    ~Towing() override;
    Towing(const Towing&) = delete;
    Towing& operator=(const Towing&) = delete;

    void end_towing();
    bool is_towing() const;
    void update(float dt) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;
    std::list<Position3D*> get_hotspot_positions_list() const override;

private:
    ISimAdapter& mSimAdapter;
    bool mTowing = false;
    std::list<Position3D*> mHotSpots;
};

} // namespace ZYR
