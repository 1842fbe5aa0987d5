#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <XPLMDataAccess.h>
#include <XPLMDisplay.h>
#include <XPLMUtilities.h>

#include "core/IActivated.h"
#include "core/ILogger.h"
#include "core/IUpdate.h"
#include "host/CommandRefContainer.h"
#include "host/DataRefTable.h"
#include "host/IGraphicsMatrixProvider.h"
#include "host/IOpenGLTextureHelper.h"
#include "host/ISimAdapter.h"

namespace ZYR {

class OpenGL;
class OpenALAdapter;
class XPlaneCamera;
class XPlaneDataPublisher;
class XPlaneGraphicsAdapter;
class XPlaneKelvorthAdapter;
class XPlaneMenuAdapter;
class XPlaneNavDataAdapter;
class XPlanePluginsAdapter;

// The host adapter over the plug-in SDK. It binds every DataId and CommandId
// to its host item once, serves the time samples taken at the window phase,
// owns the sub-adapters and is the host log. Main thread only.
class XPlaneAdapter : public ISimAdapter,
                      public ILogger,
                      public IGraphicsMatrixProvider,
                      public IActivated,
                      public IUpdate,
                      public IOpenGLTextureHelper
{
public:
    // The dataref browser told of every command published at run time.
    static constexpr const char* DATAREF_BROWSER_SIGNATURE = "org.datarefbrowser.browser";
    // Its message with a command name as parameter.
    static constexpr int MSG_ADD_COMMAND = 0x01000099;
    static constexpr int RUNNING_CACHE_SIZE = 8;

    XPlaneAdapter();
    XPlaneAdapter(const XPlaneAdapter&) = delete;
    XPlaneAdapter& operator=(const XPlaneAdapter&) = delete;

    // ISimAdapter
    ISimFilesAdapter* get_files_adapter() const override;
    IGraphicsAdapter* get_graphics_adapter() const override;
    INavDataAdapter* get_navdata_adapter() const override;
    ISoundAdapter* get_sound_adapter() const override;
    IMenuAdapter* get_menu_adapter() const override;
    ISimCamera* get_sim_camera() const override;
    IShakeAdapter* get_shake_adapter() const override;
    IPluginsAdapter* get_plugins_adapter() const override;
    IDataPublisher* get_data_publisher() const override;
    ISetupAdapter* get_setup_adapter(const IVersionProvider& version, IPluginDisabler& disabler) const override;
    void get_plane_path(char* buffer) const override;
    void get_plane_notes(char* buffer) const override;
    void get_plane_descr(char* buffer) const override;
    double get_elapsed_time() const override;
    int get_cycle_number() const override;
    bool is_data_active(DataId id) const override;
    float get_float(DataId id) const override;
    double get_double(DataId id) const override;
    int get_int(DataId id) const override;
    float get_float(DataId id, int index) const override;
    int get_float_array(DataId id, float* out, int offset, int count) const override;
    double get_double(DataId id, int index) const override;
    int get_int(DataId id, int index) const override;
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
    int get_sim_version() const override;
    bool is_sim_paused() const override;
    ~XPlaneAdapter() override;

    // ILogger
    void log(const char* text) const override;

    // IGraphicsMatrixProvider
    void get_modelview_matrix(float* out) const override;
    void get_projection_matrix(float* out) const override;
    void get_viewport(int* out) const override;

    // IActivated
    void on_enable() override;
    void on_disable() override;

    // IUpdate
    void update(float dt) override;

    // IOpenGLTextureHelper
    void bind_texture(int texture, int unit) override;
    void gen_textures(int* ids, int count) override;

    // Every host message, from XPluginReceiveMessage.
    void on_message_received(int from, long message, void* param);
    // The datarefs and commands of the aircraft packages, once they are loaded.
    void load_custom_datarefs();

private:
    // A bound id's host item; null for an id that is not bound or whose item the host lacks.
    struct Binding {
        XPLMDataRef reference = nullptr;
        bool bound = false;
    };

    void register_dataref(const DataRefBinding& row);
    const Binding* find_binding(DataId id) const;
    XPLMDataRef find_reference(DataId id) const
    {
        const Binding* binding = find_binding(id);
        return binding != nullptr ? binding->reference : nullptr;
    }
    // The host's pause and replay state, read at most once a frame.
    void refresh_frame_state() const;
    CommandRefContainer* find_command(CommandId id) const;
    // Null without an entry or without a host command.
    XPLMCommandRef command_reference(CommandId id) const;
    // Adds an empty entry unless the id has one.
    CommandRefContainer& command_entry(CommandId id);
    // Stores a newly looked-up host reference and installs the host handler
    // when handlers are already waiting for it.
    void bind_command(CommandId id, const char* name);
    void install_handler(CommandRefContainer& entry);
    void remove_handler(CommandRefContainer& entry);
    void read_plane_text(const char* dataref, char* buffer) const;
    // Leaves out untouched when the id has no host item.
    void read_array(DataId id, float* out, int count) const;
    // False for a value that is not finite: the host keeps what it holds, and
    // the first refusal of an item is logged.
    bool writable_value(DataId id, double value);

    static int static_draw(XPLMDrawingPhase phase, int is_before, void* reference);
    static int command_callback(XPLMCommandRef command, XPLMCommandPhase phase, void* reference);

    // Sub-adapters, declared in this order and created in the constructor:
    //   files adapter (XPlaneFilesAdapter), navigation data (XPlaneNavDataAdapter),
    //   camera (XPlaneCamera), graphics adapter (XPlaneGraphicsAdapter),
    //   drawing library (OpenGL), sound adapter (OpenALAdapter), menu adapter
    //   (XPlaneMenuAdapter), camera-shake adapter (XPlaneKelvorthAdapter),
    //   plug-ins adapter (XPlanePluginsAdapter), data publisher
    //   (XPlaneDataPublisher), setup adapter (XPlaneSetupAdapter, made on the
    //   first get_setup_adapter). Each is added here as a std::unique_ptr.
    // Items a value that is not finite was refused for.
    std::set<DataId> mRefusedWrites;
    std::unique_ptr<ISimFilesAdapter> mFilesAdapter;
    std::unique_ptr<XPlaneNavDataAdapter> mNavDataAdapter;
    std::unique_ptr<XPlaneCamera> mCamera;
    std::unique_ptr<XPlaneGraphicsAdapter> mGraphicsAdapter;
    std::unique_ptr<OpenGL> mDrawingLibrary;
    std::unique_ptr<OpenALAdapter> mSoundAdapter;
    std::unique_ptr<XPlaneMenuAdapter> mMenuAdapter;
    std::unique_ptr<XPlaneKelvorthAdapter> mShakeAdapter;
    std::unique_ptr<XPlanePluginsAdapter> mPluginsAdapter;
    std::unique_ptr<XPlaneDataPublisher> mDataPublisher;
    mutable std::unique_ptr<ISetupAdapter> mSetupAdapter;

    // Indexed by DataId: every read is one index, the names having been looked up at binding.
    std::vector<Binding> mDataRefs;
    std::map<CommandId, std::unique_ptr<CommandRefContainer>> mCommands;
    unsigned int mLastHandle = 0;
    int mBrowserPluginId = -2; // -2: not looked up yet, -1: absent
    int mRunningCache[RUNNING_CACHE_SIZE] = {};
    mutable int mSimVersion = -1;
    bool mRunningCacheValid = false;
    float mLocalTimeSample = 0.0f;
    float mZuluTimeSample = 0.0f;
    double mPreviousZuluTime = 0.0;
    int mLocalDateSample = 0;
    bool mTimeStalled = false;
    // Which joystick axes have hardware, read once per host frame (cycle number): every
    // control asks for its axis each frame, and the host changes the list only between frames.
    static constexpr int JOYSTICK_AXES = 81;
    mutable int mAxesAvailable[JOYSTICK_AXES] = {};
    mutable int mAxesCycle = 0;
    mutable bool mAxesKnown = false;
    int axis_available(int index) const;
    // The host frame (cycle number) the pause and replay state below were read in.
    mutable int mFrameStateCycle = 0;
    mutable bool mFrameStateKnown = false;
    mutable bool mPaused = false;
    mutable int mReplayMode = 0;
};

} // namespace ZYR
