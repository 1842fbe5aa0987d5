#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/ISimAdapter.h"

namespace ZYR {

// The in-memory host adapter for tests of everything above the host bridge.
//
// Data: every id that the real adapter binds when it is built starts active
// (a host that has all of its own items), the aircraft packages' ids start
// inactive. Scalars and array elements are separate items, stored as double
// and read back through the getter's type. Inactive ids behave like a missing
// host item: they read 0 and ignore the adapter's setters. The test setters
// (set_value, set_array) store regardless and make the id active. An int read
// gives what a host's int item would hold: truncated, saturated, 0 for NaN.
//
// Commands: ids of the host, own and package tables have an entry from the
// start; publish_command adds one. on_command on an id without an entry, or
// with an empty handler, answers 0 as the real adapter does. fire() runs the
// handlers of an existing command as the host would; command_once,
// start_command and end_command are only recorded.
class FakeSimAdapter : public ISimAdapter
{
public:
    enum class CallKind {
        once,
        start,
        end
    };
    struct CommandCall {
        CallKind kind;
        CommandId id;
    };

    FakeSimAdapter();
    ~FakeSimAdapter() override;

    // ---- set up by tests
    void set_active(DataId id, bool active);
    void set_value(DataId id, double value);
    void set_value(DataId id, int index, double value);
    void set_array(DataId id, const std::vector<double>& values);
    // The stored values, whatever the id's activity.
    double value(DataId id) const;
    double value(DataId id, int index) const;
    // Writes through the adapter's setters (scalar and elements), ignored ones included.
    int write_count(DataId id) const;
    // Every id written through the adapter's setters, in id order.
    std::vector<DataId> written_ids() const;
    // Every id read through the adapter's getters, in id order.
    std::vector<DataId> read_ids() const;
    // Every id given a value that is not finite through the adapter's setters, in id
    // order, since the last clear; a host must never be given one.
    std::vector<DataId> non_finite_writes() const;
    void clear_non_finite_writes();

    void set_command_exists(CommandId id, bool exists);
    // Runs every handler of the command in order; the host's answer: 0 when one
    // handler answered 0. A command that does not exist calls nothing and answers 1.
    CommandResult fire(CommandId id, CommandPhase phase);
    // begin, continue once per frame, end
    void press(CommandId id, int held_frames);
    int handler_count(CommandId id) const;
    const std::vector<CommandCall>& command_calls() const { return mCalls; }
    int call_count(CallKind kind, CommandId id) const;
    void clear_command_calls() { mCalls.clear(); }
    // Begins still held, as a host counts them (an end with none held is ignored), since
    // the last clear.
    int held_count(CommandId id) const;
    // Name and description given to publish_command; empty when never published.
    std::string published_name(CommandId id) const;
    std::string published_description(CommandId id) const;

    void set_elapsed_time(double seconds) { mElapsed = seconds; }
    void advance_time(double seconds) { mElapsed += seconds; }
    void set_cycle_number(int cycle) { mCycle = cycle; }
    void set_sim_version(int version) { mVersion = version; }
    void set_paused(bool paused) { mPaused = paused; }
    void set_plane_path(const std::string& path) { mPlanePath = path; }
    void set_plane_notes(const std::string& notes) { mNotes = notes; }
    void set_plane_descr(const std::string& descr) { mDescr = descr; }

    // Sub-adapters are the test's; the fake never deletes them.
    void set_files_adapter(ISimFilesAdapter* adapter) { mFiles = adapter; }
    void set_graphics_adapter(IGraphicsAdapter* adapter) { mGraphics = adapter; }
    void set_navdata_adapter(INavDataAdapter* adapter) { mNavData = adapter; }
    void set_sound_adapter(ISoundAdapter* adapter) { mSound = adapter; }
    void set_menu_adapter(IMenuAdapter* adapter) { mMenu = adapter; }
    void set_sim_camera(ISimCamera* camera) { mCamera = camera; }
    void set_shake_adapter(IShakeAdapter* adapter) { mShake = adapter; }
    void set_plugins_adapter(IPluginsAdapter* adapter) { mPlugins = adapter; }
    void set_data_publisher(IDataPublisher* publisher) { mPublisher = publisher; }
    void set_setup_adapter(ISetupAdapter* adapter) { mSetup = adapter; }

    // ---- ISimAdapter
    ISimFilesAdapter* get_files_adapter() const override { return mFiles; }
    IGraphicsAdapter* get_graphics_adapter() const override { return mGraphics; }
    INavDataAdapter* get_navdata_adapter() const override { return mNavData; }
    ISoundAdapter* get_sound_adapter() const override { return mSound; }
    IMenuAdapter* get_menu_adapter() const override { return mMenu; }
    ISimCamera* get_sim_camera() const override { return mCamera; }
    IShakeAdapter* get_shake_adapter() const override { return mShake; }
    IPluginsAdapter* get_plugins_adapter() const override { return mPlugins; }
    IDataPublisher* get_data_publisher() const override { return mPublisher; }
    ISetupAdapter* get_setup_adapter(const IVersionProvider& version, IPluginDisabler& disabler) const override;
    void get_plane_path(char* buffer) const override;
    void get_plane_notes(char* buffer) const override;
    void get_plane_descr(char* buffer) const override;
    double get_elapsed_time() const override { return mElapsed; }
    int get_cycle_number() const override { return mCycle; }
    bool is_data_active(DataId id) const override;
    float get_float(DataId id) const override;
    double get_double(DataId id) const override;
    int get_int(DataId id) const override;
    float get_float(DataId id, int index) const override;
    double get_double(DataId id, int index) const override;
    int get_int(DataId id, int index) const override;
    // Gives count elements of an active item (stored or 0) and counts the call.
    int get_float_array(DataId id, float* out, int offset, int count) const override;
    int array_read_count(DataId id) const;
    void set_int(DataId id, int value) override;
    void set_float(DataId id, float value) override;
    void set_double(DataId id, double value) override;
    void set_int(DataId id, int index, int value) override;
    void set_float(DataId id, int index, float value) override;
    void set_double(DataId id, int index, double value) override;
    void publish_command(const char* name, const char* description, CommandId id) override;
    unsigned int on_command(CommandId id, CommandHandler handler) override;
    void unregister_command(unsigned int handle) override;
    void command_once(CommandId id) override;
    bool command_exists(CommandId id) override;
    void start_command(CommandId id) override;
    void end_command(CommandId id) override;
    int get_sim_version() const override { return mVersion; }
    bool is_sim_paused() const override { return mPaused; }

private:
    static constexpr int SCALAR = -1;

    struct Item {
        bool active = false;
        mutable bool read = false;
        double scalar = 0.0;
        // Flat, as the host's arrays are: a read is an index, never a search.
        std::vector<double> elements;
        int writes = 0;
        bool non_finite = false;
        mutable int array_reads = 0;
    };
    struct Handler {
        unsigned int handle;
        CommandHandler function;
    };
    struct Command {
        bool exists = false;
        std::string name;
        std::string description;
        std::vector<Handler> handlers;
    };

    double read(DataId id, int index) const;
    static double stored(const Item& item, int index);
    static void store(Item& item, int index, double value);
    void mark_read(DataId id) const;
    void write(DataId id, int index, double value);
    // The item of the id, made on first use; null when never made.
    Item& item_of(DataId id);
    const Item* find_item(DataId id) const;

    // By id: an engine model's frame reads hundreds of items.
    std::vector<Item> mData;
    // Read ids that have no item; the others are marked in their item.
    mutable std::vector<unsigned char> mRead;
    std::map<CommandId, Command> mCommands;
    std::vector<CommandCall> mCalls;
    unsigned int mLastHandle = 0;
    double mElapsed = 0.0;
    int mCycle = 0;
    int mVersion = 11300;
    bool mPaused = false;
    std::string mPlanePath;
    std::string mNotes;
    std::string mDescr;

    ISimFilesAdapter* mFiles = nullptr;
    IGraphicsAdapter* mGraphics = nullptr;
    INavDataAdapter* mNavData = nullptr;
    ISoundAdapter* mSound = nullptr;
    IMenuAdapter* mMenu = nullptr;
    ISimCamera* mCamera = nullptr;
    IShakeAdapter* mShake = nullptr;
    IPluginsAdapter* mPlugins = nullptr;
    IDataPublisher* mPublisher = nullptr;
    ISetupAdapter* mSetup = nullptr;
};

} // namespace ZYR
