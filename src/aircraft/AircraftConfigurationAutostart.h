#pragma once

#include <memory>

namespace ZYR {

class AircraftConfiguration;
class EngineBeforeStartVisitor;
class ISimAdapter;
class MessageBox;

// What the autostart menu entry asks: may this aircraft start itself now, and if
// not, why. The aircraft is checked once per object; a new check needs a new one.
class AircraftConfigurationAutostart
{
public:
    AircraftConfigurationAutostart(ISimAdapter& adapter, AircraftConfiguration& configuration);
    ~AircraftConfigurationAutostart();
    AircraftConfigurationAutostart(const AircraftConfigurationAutostart&) = delete;
    AircraftConfigurationAutostart& operator=(const AircraftConfigurationAutostart&) = delete;

    // Walks the aircraft on the first call only.
    EngineBeforeStartVisitor& get_visitor();
    bool can_autostart();
    void autostart();
    // The reasons in a box; with failures under a heading line.
    void show_alert_message();
    const MessageBox* get_alert_box() const { return mAlert.get(); }

private:
    ISimAdapter& mSim;
    AircraftConfiguration& mConfiguration;
    std::unique_ptr<EngineBeforeStartVisitor> mVisitor;
    std::unique_ptr<MessageBox> mAlert;
};

} // namespace ZYR
