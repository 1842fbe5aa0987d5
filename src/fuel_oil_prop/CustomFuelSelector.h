#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IMessenger.h"
#include "core/ISystemVisitable.h"
#include "fuel_oil_prop/FuelSelector.h"
#include "host/CommandId.h"

namespace ZYR {

class ISound;

// A fuel selector whose positions the aircraft definition lists, each a set of host
// tanks with a name. It steps by its own and the host's commands, settles a fractional
// position onto the nearest one, clicks, has a shut-off valve and feeds the host's tanks.
class CustomFuelSelector : public FuelSelector, public ISystemVisitable, public IMessenger
{
public:
    CustomFuelSelector(ISimAdapter& adapter, unsigned selector);
    ~CustomFuelSelector() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    void update(float dt) override;
    float get_ratioprovider_value() const override;
    float get_selector_position() const override;
    void accept(ISystemVisitor& visitor) override;
    int get_message(char* buffer) const override;
    int get_message_type() const override;

    void push_tank_index(int tank, const char* name);
    void push_tank_indexes(const std::vector<int>& tanks, const char* name);
    void set_selector_position(float position);
    // The position rounded and taken cyclically into the positions; 0 without any.
    int get_integer_position() const;
    void next();
    void prev();
    void set_shut_off(bool shut_off);
    bool get_shut_off() const;
    // Where the click sounds, in aircraft coordinates.
    void set_position(float x, float y, float z);

private:
    struct Position {
        std::vector<int> tanks;
        std::string name;
    };

    CommandId command(CommandId first, CommandId other) const;
    void add_command(const std::string& name, const std::string& description, CommandId id,
                     std::function<void()> action);
    std::string key(const char* suffix) const;

    unsigned mSelectorNumber;
    std::vector<Position> mPositions;
    float mSelectorPosition = 0.0f;
    float mLastStepTime = 0.0f;
    float mLastSetTime = -1.0f;
    bool mShutOff = false;
    int mPreviousIndex = 0;
    std::unique_ptr<ISound> mClickSound;
    bool mClickLoaded = false;
    float mSoundX = 0.0f;
    float mSoundY = 0.0f;
    float mSoundZ = 0.0f;
    bool mSoundPositioned = false;
    std::vector<unsigned> mCommandHandles;
};

} // namespace ZYR
