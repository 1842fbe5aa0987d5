#pragma once
#include <functional>

#include "host/CommandId.h"
#include "host/DataId.h"

namespace ZYR {

class ISimFilesAdapter;
class IGraphicsAdapter;
class INavDataAdapter;
class ISoundAdapter;
class IMenuAdapter;
class ISimCamera;
class IShakeAdapter;
class IPluginsAdapter;
class IDataPublisher;
class ISetupAdapter;
class IVersionProvider;
class IPluginDisabler;

// The one door between the simulation and the host. Sub-adapters are owned by
// the adapter; callers never delete them.
class ISimAdapter
{
public:
    enum CommandPhase {
        COMMAND_BEGIN = 0,
        COMMAND_CONTINUE = 1,
        COMMAND_END = 2
    };
    // 0: handled, the host stops; anything else lets the host go on.
    enum CommandResult {
        COMMAND_HANDLED = 0,
        COMMAND_CONTINUE_HOST = 1
    };
    using CommandHandler = std::function<CommandResult(CommandPhase)>;

    // Size of the text buffers get_plane_path, get_plane_notes and get_plane_descr fill.
    static constexpr int TEXT_BUFFER_SIZE = 2048;

    virtual ISimFilesAdapter* get_files_adapter() const = 0;
    virtual IGraphicsAdapter* get_graphics_adapter() const = 0;
    virtual INavDataAdapter* get_navdata_adapter() const = 0;
    virtual ISoundAdapter* get_sound_adapter() const = 0;
    virtual IMenuAdapter* get_menu_adapter() const = 0;
    virtual ISimCamera* get_sim_camera() const = 0;
    virtual IShakeAdapter* get_shake_adapter() const = 0;
    virtual IPluginsAdapter* get_plugins_adapter() const = 0;
    virtual IDataPublisher* get_data_publisher() const = 0;
    virtual ISetupAdapter* get_setup_adapter(const IVersionProvider& version, IPluginDisabler& disabler) const = 0;
    // The buffers hold TEXT_BUFFER_SIZE characters.
    virtual void get_plane_path(char* buffer) const = 0;
    virtual void get_plane_notes(char* buffer) const = 0;
    virtual void get_plane_descr(char* buffer) const = 0;
    virtual double get_elapsed_time() const = 0;
    virtual int get_cycle_number() const = 0;
    virtual bool is_data_active(DataId id) const = 0;
    virtual float get_float(DataId id) const = 0;
    virtual double get_double(DataId id) const = 0;
    virtual int get_int(DataId id) const = 0;
    virtual float get_float(DataId id, int index) const = 0;
    virtual double get_double(DataId id, int index) const = 0;
    virtual int get_int(DataId id, int index) const = 0;
    virtual void set_int(DataId id, int value) = 0;
    virtual void set_float(DataId id, float value) = 0;
    virtual void set_double(DataId id, double value) = 0;
    virtual void set_int(DataId id, int index, int value) = 0;
    virtual void set_float(DataId id, int index, float value) = 0;
    virtual void set_double(DataId id, int index, double value) = 0;
    virtual void publish_command(const char* name, const char* description, CommandId id) = 0;
    // Returns a handle (1 or more), or 0 when refused.
    virtual unsigned int on_command(CommandId id, CommandHandler handler) = 0;
    virtual void unregister_command(unsigned int handle) = 0;
    virtual void command_once(CommandId id) = 0;
    virtual bool command_exists(CommandId id) = 0;
    virtual void start_command(CommandId id) = 0;
    virtual void end_command(CommandId id) = 0;
    // The host's version code: 11300 is 11.30.
    virtual int get_sim_version() const = 0;
    virtual bool is_sim_paused() const = 0;
    // Copies count elements of a float array item, from element offset on, into out in one
    // host call; returns how many the host gave (0 for a missing item). The rest of out is
    // left as it was.
    virtual int get_float_array(DataId id, float* out, int offset, int count) const = 0;
    virtual ~ISimAdapter() = default;
};

} // namespace ZYR
