/*
 * Stands between the program and X-Plane: host values go by DataId, commands by CommandId, and
 * sub-adapters cover files, sound, camera and other areas. The constructor fills the two binding
 * tables before it makes most of the sub-adapters, and the destructor takes the sub-adapters down
 * before the tables. A data item without a host reference reads as zero and ignores writes. Some
 * values are sampled in the draw callback or cached for a frame instead of being read from the
 * host at each request. Commands come back from the host through one static callback, which runs
 * the handlers stored for that command.
 */
#include "host/xplane/XPlaneAdapter.h"

#include <algorithm>
#include <iterator>

#include <XPLMGraphics.h>
#include <XPLMPlugin.h>
#include <XPLMProcessing.h>

#include <cmath>

#include "core/Log.h"
#include "core/system/ScrambleKeys.h"
#include "helpers/Helpers.h"
#include "host/CommandTable.h"
#include "host/DataRefTable.h"
#include "host/xplane/OpenALAdapter.h"
#include "host/xplane/OpenGL.h"
#include "host/xplane/XPlaneCamera.h"
#include "host/xplane/XPlaneDataPublisher.h"
#include "host/xplane/XPlaneFilesAdapter.h"
#include "host/xplane/XPlaneGraphicsAdapter.h"
#include "host/xplane/XPlaneKelvorthAdapter.h"
#include "host/xplane/XPlaneMenuAdapter.h"
#include "host/xplane/XPlaneNavDataAdapter.h"
#include "host/xplane/XPlanePluginsAdapter.h"
#include "host/xplane/XPlaneWindow.h"
#include "installer/setup/ISetupAdapter.h"
#include "installer/XPlaneSetupAdapter.h"

namespace ZYR {

namespace {

const int NO_PLUGIN = -1;
// Differs from NO_PLUGIN so that a search that found nothing is remembered too and not repeated.
const int NOT_LOOKED_UP = -2;
const int LAST_VERSION_10 = 10999;
// Without the closing zero: the buffer given to read_plane_text must hold at least 241 bytes.
const int PLANE_TEXT_LENGTH = 240;
// The counter stops here, one below the largest 32-bit value, so it cannot wrap round to 0, which
// means no handle.
const unsigned int LAST_HANDLE = 4294967294u;
// Beyond every DataId; the table of bindings never grows past it.
const std::size_t DATA_ID_LIMIT = 4096;

// The bounds are part of the test because callers use the index on the cache array straight away.
bool in_running_cache(DataId id, int index)
{
    return id == flightmodel_engine_engn_running && index >= 0 && index < XPlaneAdapter::RUNNING_CACHE_SIZE;
}

} // namespace

XPlaneAdapter::XPlaneAdapter()
{
    mMenuAdapter = std::make_unique<XPlaneMenuAdapter>();

    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        register_dataref(mHostDataRefs[i]);
    }

    // Own commands first, so that their look-ups below find them.
    for (std::size_t i = 0; i < mOwnCommandCount; ++i) {
        XPLMCreateCommand(mOwnCommands[i].name, mOwnCommands[i].description);
    }
    for (std::size_t i = 0; i < mHostCommandCount; ++i) {
        bind_command(mHostCommands[i].id, mHostCommands[i].name);
    }

    // The host keeps this pointer, so the destructor must unregister with the same phase, flag and
    // pointer.
    XPLMRegisterDrawCallback(static_draw, xplm_Phase_Window, 0, this);

    mFilesAdapter = std::make_unique<XPlaneFilesAdapter>();
    mNavDataAdapter = std::make_unique<XPlaneNavDataAdapter>(*this);
    mCamera = std::make_unique<XPlaneCamera>(*this);
    // This object plays both parts, giving the matrices for the scissor box and binding the
    // textures.
    mDrawingLibrary = std::make_unique<OpenGL>(*this, *this);
    mSoundAdapter = std::make_unique<OpenALAdapter>(*this);
    mGraphicsAdapter = std::make_unique<XPlaneGraphicsAdapter>(*mDrawingLibrary);
    // The two need each other: the graphics adapter takes the library when it is made, and the
    // library gets the adapter here, once both exist.
    mDrawingLibrary->set_extra_graphics_library(*mGraphicsAdapter);
    mShakeAdapter = std::make_unique<XPlaneKelvorthAdapter>(*this);
    mPluginsAdapter = std::make_unique<XPlanePluginsAdapter>();
    mDataPublisher = std::make_unique<XPlaneDataPublisher>();
    // The setup adapter stays null.
}

XPlaneAdapter::~XPlaneAdapter()
{
    // Sub-adapters are deleted first, in this order: files adapter, navigation
    // data adapter, camera, drawing library, graphics adapter, sound adapter,
    // camera-shake adapter, menu adapter, plug-ins adapter, data publisher,
    // setup adapter.
    mFilesAdapter.reset();
    mNavDataAdapter.reset();
    mCamera.reset();
    mDrawingLibrary.reset();
    // Goes after the drawing library, which holds a pointer to it.
    mGraphicsAdapter.reset();
    mSoundAdapter.reset();
    mShakeAdapter.reset();
    mMenuAdapter.reset();
    mPluginsAdapter.reset();
    mDataPublisher.reset();
    mSetupAdapter.reset();
    // Host windows closed from their own callbacks, if no flight loop came since.
    XPlaneWindow::destroy_pending_windows();

    mDataRefs.clear();
    for (auto& entry : mCommands) {
        // The host holds the address of each registered entry, so handlers are removed before the
        // entries are destroyed.
        if (entry.second->is_registered()) {
            remove_handler(*entry.second);
        }
    }
    mCommands.clear();
    XPLMUnregisterDrawCallback(static_draw, xplm_Phase_Window, 0, this);
}

// ---- sub-adapters: each getter returns its member once that adapter exists.

ISimFilesAdapter* XPlaneAdapter::get_files_adapter() const
{
    return mFilesAdapter.get();
}
IGraphicsAdapter* XPlaneAdapter::get_graphics_adapter() const
{
    return mGraphicsAdapter.get();
}
INavDataAdapter* XPlaneAdapter::get_navdata_adapter() const
{
    return mNavDataAdapter.get();
}
ISoundAdapter* XPlaneAdapter::get_sound_adapter() const
{
    return mSoundAdapter.get();
}
IMenuAdapter* XPlaneAdapter::get_menu_adapter() const
{
    return mMenuAdapter.get();
}
ISimCamera* XPlaneAdapter::get_sim_camera() const
{
    return mCamera.get();
}
IShakeAdapter* XPlaneAdapter::get_shake_adapter() const
{
    return mShakeAdapter.get();
}
IPluginsAdapter* XPlaneAdapter::get_plugins_adapter() const
{
    return mPluginsAdapter.get();
}
IDataPublisher* XPlaneAdapter::get_data_publisher() const
{
    return mDataPublisher.get();
}

ISetupAdapter* XPlaneAdapter::get_setup_adapter(const IVersionProvider& version, IPluginDisabler& disabler) const
{
    // Made on the first call; later calls return it and ignore their arguments.
    if (!mSetupAdapter) {
        mSetupAdapter = std::make_unique<XPlaneSetupAdapter>(*this, version, disabler);
    }
    return mSetupAdapter.get();
}

void XPlaneAdapter::get_plane_path(char* buffer) const
{
    // The buffer must have room for TEXT_BUFFER_SIZE characters.
    mFilesAdapter->get_plane_path(buffer, TEXT_BUFFER_SIZE);
}

void XPlaneAdapter::read_plane_text(const char* dataref, char* buffer) const
{
    // Looked up at every call: the aircraft may change its texts.
    const XPLMDataRef reference = XPLMFindDataRef(dataref);
    // No more than the item holds is asked for.
    const int size = reference != nullptr ? XPLMGetDatab(reference, nullptr, 0, 0) : 0;
    // A text of 500 bytes is cut to the first 240; a missing or empty one leaves length at 0 and
    // so gives an empty string.
    int length = size > 0 ? XPLMGetDatab(reference, buffer, 0, std::min(size, PLANE_TEXT_LENGTH)) : 0;
    if (length < 0) {
        length = 0;
    } else if (length > PLANE_TEXT_LENGTH) {
        length = PLANE_TEXT_LENGTH;
    }
    // The host's bytes need not end in a zero, so one is added, at index 240 at the furthest.
    buffer[length] = '\0';
}

void XPlaneAdapter::get_plane_notes(char* buffer) const
{
    read_plane_text("sim/aircraft/view/acf_notes", buffer);
}

void XPlaneAdapter::get_plane_descr(char* buffer) const
{
    read_plane_text("sim/aircraft/view/acf_descrip", buffer);
}

// ---- host state

double XPlaneAdapter::get_elapsed_time() const
{
    return XPLMGetElapsedTime();
}

int XPlaneAdapter::get_cycle_number() const
{
    return XPLMGetCycleNumber();
}

int XPlaneAdapter::get_sim_version() const
{
    // -1 means not asked yet; the version cannot change while the host runs, so one question is
    // enough.
    if (mSimVersion == -1) {
        int simulator = 0;
        int sdk = 0;
        XPLMHostApplicationID host = 0;
        XPLMGetVersions(&simulator, &sdk, &host);
        mSimVersion = simulator;
    }
    return mSimVersion;
}

bool XPlaneAdapter::is_sim_paused() const
{
    refresh_frame_state();
    return mPaused;
}

void XPlaneAdapter::refresh_frame_state() const
{
    // Many parts ask every frame; the host is asked once per frame.
    const int cycle = XPLMGetCycleNumber();
    if (mFrameStateKnown && cycle == mFrameStateCycle) {
        return;
    }
    mFrameStateKnown = true;
    mFrameStateCycle = cycle;
    // Goes to the host directly. get_int would call back into this method for the replay mode and,
    // with the frame already marked as known, return the old value.
    const auto read = [this](DataId id) {
        const XPLMDataRef reference = find_reference(id);
        return reference != nullptr ? XPLMGetDatai(reference) : 0;
    };
    mReplayMode = read(operation_prefs_replay_mode);
    // On these hosts a standing clock, noticed in update, is enough for a pause; if the clock
    // moves, the flags below still decide.
    if (get_sim_version() <= LAST_VERSION_10 && mTimeStalled) {
        mPaused = true;
    } else {
        // A missing item reads 0 here, which for the speed counts as paused.
        mPaused = read(time_paused) == 1 || read(time_sim_speed) <= 0;
    }
}

// ---- data

void XPlaneAdapter::register_dataref(const DataRefBinding& row)
{
    // A negative id turns into a huge index and is dropped by the limit test.
    const auto index = static_cast<std::size_t>(row.id);
    if (index >= DATA_ID_LIMIT) {
        return;
    }
    if (index >= mDataRefs.size()) {
        // The table is indexed by id: id 10 in a table of 4 makes it 11 long, with default entries
        // in the gap. Growing may move the entries, so a pointer from find_binding does not
        // outlast this call.
        mDataRefs.resize(index + 1);
    }
    Binding& binding = mDataRefs[index];
    // The first row for an id wins. bound means that the look-up was done, not that it succeeded,
    // so a name not found here is not tried again by a later row.
    if (!binding.bound) {
        binding.reference = XPLMFindDataRef(row.name);
        if (binding.reference == nullptr && row.fallback != nullptr) {
            binding.reference = XPLMFindDataRef(row.fallback);
        }
        binding.bound = true;
    }
}

// Null means that no row was registered for the id. A binding with a null reference means that the
// row exists but the host had no such item.
const XPlaneAdapter::Binding* XPlaneAdapter::find_binding(DataId id) const
{
    const auto index = static_cast<std::size_t>(id);
    if (index >= mDataRefs.size() || !mDataRefs[index].bound) {
        return nullptr;
    }
    return &mDataRefs[index];
}

bool XPlaneAdapter::is_data_active(DataId id) const
{
    return find_reference(id) != nullptr;
}

float XPlaneAdapter::get_float(DataId id) const
{
    // These two times come from the last window draw, so they hold still between draws. get_double
    // has no such case and asks the host.
    if (id == time_zulu_time_sec) {
        return mZuluTimeSample;
    }
    if (id == time_local_time_sec) {
        return mLocalTimeSample;
    }
    const XPLMDataRef reference = find_reference(id);
    return reference != nullptr ? XPLMGetDataf(reference) : 0.0f;
}

double XPlaneAdapter::get_double(DataId id) const
{
    const XPLMDataRef reference = find_reference(id);
    return reference != nullptr ? XPLMGetDatad(reference) : 0.0;
}

int XPlaneAdapter::get_int(DataId id) const
{
    if (id == time_local_date_days) {
        return mLocalDateSample;
    }
    // Shares the per-frame reading with is_sim_paused, so both answers come from the same moment.
    if (id == operation_prefs_replay_mode) {
        refresh_frame_state();
        return mReplayMode;
    }
    const XPLMDataRef reference = find_reference(id);
    return reference != nullptr ? XPLMGetDatai(reference) : 0;
}

float XPlaneAdapter::get_float(DataId id, int index) const
{
    const XPLMDataRef reference = find_reference(id);
    float value = 0.0f;
    // The host returns how many elements it copied; an index past the end copies none and gives 0.
    if (reference == nullptr || XPLMGetDatavf(reference, &value, index, 1) != 1) {
        return 0.0f;
    }
    return value;
}

int XPlaneAdapter::get_float_array(DataId id, float* out, int offset, int count) const
{
    const XPLMDataRef reference = find_reference(id);
    // A null buffer is turned away here because the host would take it as a question for the
    // array's length.
    if (reference == nullptr || out == nullptr || offset < 0 || count <= 0) {
        return 0;
    }
    // May be less than count when the host's array is shorter; the rest of out is then left as it
    // was.
    return XPLMGetDatavf(reference, out, offset, count);
}

double XPlaneAdapter::get_double(DataId id, int index) const
{
    // The array is read as floats, so the result has about seven significant digits.
    return get_float(id, index);
}

int XPlaneAdapter::get_int(DataId id, int index) const
{
    // While the cache is valid it answers for its whole range, including elements that set_int has
    // not written, and the host is not asked.
    if (mRunningCacheValid && in_running_cache(id, index)) {
        return mRunningCache[index];
    }
    if (id == joystick_joy_mapped_axis_avail && index >= 0 && index < JOYSTICK_AXES) {
        return axis_available(index);
    }
    const XPLMDataRef reference = find_reference(id);
    int value = 0;
    if (reference == nullptr || XPLMGetDatavi(reference, &value, index, 1) != 1) {
        return 0;
    }
    return value;
}

// One read of the whole array serves all axes for a frame. The index is not checked here; get_int
// lets only 0 to JOYSTICK_AXES - 1 through.
int XPlaneAdapter::axis_available(int index) const
{
    const int cycle = XPLMGetCycleNumber();
    if (!mAxesKnown || cycle != mAxesCycle) {
        mAxesKnown = true;
        mAxesCycle = cycle;
        // Elements past a shorter host array read 0, as one by one.
        std::fill(std::begin(mAxesAvailable), std::end(mAxesAvailable), 0);
        const XPLMDataRef reference = find_reference(joystick_joy_mapped_axis_avail);
        if (reference != nullptr) {
            XPLMGetDatavi(reference, mAxesAvailable, 0, JOYSTICK_AXES);
        }
    }
    return mAxesAvailable[index];
}

void XPlaneAdapter::set_int(DataId id, int value)
{
    const XPLMDataRef reference = find_reference(id);
    if (reference != nullptr) {
        XPLMSetDatai(reference, value);
    }
}

bool XPlaneAdapter::writable_value(DataId id, double value)
{
    if (std::isfinite(value)) {
        return true;
    }
    // insert reports true only for an id not yet in the set, so a bad value written every frame
    // logs one line per item.
    if (mRefusedWrites.insert(id).second) {
        Log::log() << "A value that is not finite was not written to host item " << static_cast<int>(id)
                   << std::endl;
    }
    return false;
}

void XPlaneAdapter::set_float(DataId id, float value)
{
    const XPLMDataRef reference = find_reference(id);
    // The reference is tested first, so an item the host lacks does not log a refused write.
    if (reference != nullptr && writable_value(id, value)) {
        XPLMSetDataf(reference, value);
    }
}

void XPlaneAdapter::set_double(DataId id, double value)
{
    const XPLMDataRef reference = find_reference(id);
    if (reference != nullptr && writable_value(id, value)) {
        XPLMSetDatad(reference, value);
    }
}

void XPlaneAdapter::set_int(DataId id, int index, int value)
{
    // Indexes beyond the cache still reach the host as given.
    if (in_running_cache(id, index)) {
        // Done before the host is asked and even if it lacks the item, so the next get_int returns
        // the value just written.
        mRunningCache[index] = value;
        mRunningCacheValid = true;
    }
    if (id == joystick_joy_mapped_axis_avail) {
        // Forces a fresh read, or a query later in the same frame would still return the value
        // from before this write.
        mAxesKnown = false;
    }
    const XPLMDataRef reference = find_reference(id);
    if (reference != nullptr) {
        XPLMSetDatavi(reference, &value, index, 1);
    }
}

void XPlaneAdapter::set_float(DataId id, int index, float value)
{
    const XPLMDataRef reference = find_reference(id);
    if (reference != nullptr && writable_value(id, value)) {
        XPLMSetDatavf(reference, &value, index, 1);
    }
}

void XPlaneAdapter::set_double(DataId id, int index, double value)
{
    // A finite double too large for a float, such as 1e300, becomes infinite here and is then
    // refused by set_float.
    set_float(id, index, static_cast<float>(value));
}

// ---- commands

CommandRefContainer* XPlaneAdapter::find_command(CommandId id) const
{
    // Looks without creating, so asking for an unknown id leaves the table unchanged.
    const auto found = mCommands.find(id);
    return found == mCommands.end() ? nullptr : found->second.get();
}

CommandRefContainer& XPlaneAdapter::command_entry(CommandId id)
{
    // Entries are held by pointer because the host is given their address; it must stay the same
    // while the map grows.
    std::unique_ptr<CommandRefContainer>& entry = mCommands[id];
    if (!entry) {
        entry.reset(new CommandRefContainer());
    }
    return *entry;
}

void XPlaneAdapter::install_handler(CommandRefContainer& entry)
{
    // The 1 asks to be called before the host's own handling, which lets a handler stop it.
    // remove_handler must pass the same callback, flag and entry, or the host would not find the
    // registration.
    XPLMRegisterCommandHandler(static_cast<XPLMCommandRef>(entry.get_reference()), command_callback, 1, &entry);
    entry.set_registered(true);
}

void XPlaneAdapter::remove_handler(CommandRefContainer& entry)
{
    XPLMUnregisterCommandHandler(static_cast<XPLMCommandRef>(entry.get_reference()), command_callback, 1, &entry);
    entry.set_registered(false);
}

void XPlaneAdapter::bind_command(CommandId id, const char* name)
{
    CommandRefContainer& entry = command_entry(id);
    void* const reference = XPLMFindCommand(name);
    // The handler has to leave the old command while the entry still holds its reference, so this
    // comes before set_reference.
    if (entry.is_registered() && entry.get_reference() != reference) {
        remove_handler(entry);
    }
    // May be null when the command does not exist yet. The entry still accepts handlers, and a
    // later bind_command for the same id connects them.
    entry.set_reference(reference);
    // Handlers attached before the command existed run from now on.
    if (reference != nullptr && !entry.is_registered() && entry.has_handlers()) {
        install_handler(entry);
    }
}

void XPlaneAdapter::publish_command(const char* name, const char* description, CommandId id)
{
    if (name == nullptr) {
        Log::log(Helpers::format("Warning: Command %d published without a name\n", static_cast<int>(id)).c_str());
        return;
    }
    // Must come before bind_command, which finds the command by its name.
    XPLMCreateCommand(name, description != nullptr ? description : "");
    bind_command(id, name);

    // Looked up at the first publication only; a plug-in that was absent then is not searched for
    // again.
    if (mBrowserPluginId == NOT_LOOKED_UP) {
        mBrowserPluginId = XPLMFindPluginBySignature(DATAREF_BROWSER_SIGNATURE);
    }
    if (mBrowserPluginId != NO_PLUGIN) {
        XPLMSendMessageToPlugin(mBrowserPluginId, MSG_ADD_COMMAND, const_cast<char*>(name));
    }
}

// Returns a handle for unregister_command, or 0 when nothing was added.
unsigned int XPlaneAdapter::on_command(CommandId id, CommandHandler handler)
{
    CommandRefContainer* const entry = find_command(id);
    if (entry == nullptr) {
        Log::log(Helpers::format("Warning: Command %d not found\n", static_cast<int>(id)).c_str());
        return 0;
    }
    if (!handler) {
        Log::log(Helpers::format("Warning: Command %d: empty handler ignored\n", static_cast<int>(id)).c_str());
        return 0;
    }
    // The host is brought in with the first handler, and one registration serves all handlers of
    // the entry. Without a reference the handler is only stored, and bind_command installs it
    // later.
    if (!entry->is_registered() && entry->get_reference() != nullptr) {
        install_handler(*entry);
    }
    if (mLastHandle >= LAST_HANDLE) {
        return 0;
    }
    ++mLastHandle;
    entry->add(mLastHandle, std::move(handler));
    return mLastHandle;
}

void XPlaneAdapter::unregister_command(unsigned int handle)
{
    if (handle == 0) {
        return;
    }
    // A handle does not tell its command, so the entries are searched; handles are unique across
    // commands, so the first hit ends the search. The host registration stays even if the last
    // handler goes, and command_callback then lets the command pass.
    for (auto& entry : mCommands) {
        if (entry.second->remove(handle)) {
            return;
        }
    }
}

// Null both for an id without an entry and for a command the host did not have, so the callers
// below need one test.
XPLMCommandRef XPlaneAdapter::command_reference(CommandId id) const
{
    const CommandRefContainer* const entry = find_command(id);
    return entry != nullptr ? static_cast<XPLMCommandRef>(entry->get_reference()) : nullptr;
}

void XPlaneAdapter::command_once(CommandId id)
{
    if (const XPLMCommandRef reference = command_reference(id)) {
        XPLMCommandOnce(reference);
    }
}

bool XPlaneAdapter::command_exists(CommandId id)
{
    return command_reference(id) != nullptr;
}

void XPlaneAdapter::start_command(CommandId id)
{
    // The command is held down until end_command is called for the same id, so the two calls must
    // balance.
    if (const XPLMCommandRef reference = command_reference(id)) {
        XPLMCommandBegin(reference);
    }
}

void XPlaneAdapter::end_command(CommandId id)
{
    if (const XPLMCommandRef reference = command_reference(id)) {
        XPLMCommandEnd(reference);
    }
}

int XPlaneAdapter::command_callback(XPLMCommandRef, XPLMCommandPhase phase, void* reference)
{
    auto* const entry = static_cast<CommandRefContainer*>(reference);
    // 1 lets the host go on with its own handling of the command, 0 stops it there.
    if (entry == nullptr || !entry->is_registered() || !entry->has_handlers()) {
        return 1;
    }
    const int host_phase = static_cast<int>(phase);
    // Phases other than continue and end count as a begin.
    const CommandPhase mapped = host_phase == COMMAND_CONTINUE || host_phase == COMMAND_END
        ? static_cast<CommandPhase>(host_phase)
        : COMMAND_BEGIN;
    try {
        return entry->fan_out(mapped) ? 0 : 1;
    } catch (...) {
        // Nothing may unwind into the host.
        Log::log("Error: a command handler failed\n");
        return 1;
    }
}

// ---- other sides

void XPlaneAdapter::log(const char* text) const
{
    // The text goes to the host's log as it is, so it must bring its own line end.
    XPLMDebugString(text);
}

void XPlaneAdapter::read_array(DataId id, float* out, int count) const
{
    const XPLMDataRef reference = find_reference(id);
    // Without a reference the array is left untouched. OpenGL::begin_scissor relies on this and
    // fills in its defaults beforehand.
    if (reference != nullptr) {
        XPLMGetDatavf(reference, out, 0, count);
    }
}

void XPlaneAdapter::get_modelview_matrix(float* out) const
{
    read_array(graphics_view_modelview_matrix, out, 16);
}

void XPlaneAdapter::get_projection_matrix(float* out) const
{
    read_array(graphics_view_projection_matrix, out, 16);
}

void XPlaneAdapter::get_viewport(int* out) const
{
    const XPLMDataRef reference = find_reference(graphics_view_viewport);
    if (reference != nullptr) {
        XPLMGetDatavi(reference, out, 0, 4);
    }
}

void XPlaneAdapter::bind_texture(int texture, int unit)
{
    // Binding through the host rather than OpenGL keeps the host's own record of the bound texture
    // right.
    XPLMBindTexture2d(texture, unit);
}

void XPlaneAdapter::gen_textures(int* ids, int count)
{
    XPLMGenerateTextureNumbers(ids, count);
}

void XPlaneAdapter::on_enable()
{
    // Before the setup adapter and the manager read any scrambled file.
    ScrambleKeys::load_from_settings_folder(*mFilesAdapter);
    mSoundAdapter->on_enable();
    mShakeAdapter->on_enable();
    // Exists only once get_setup_adapter has been called; the adapters above are made in the
    // constructor.
    if (mSetupAdapter) {
        mSetupAdapter->on_enable();
    }
}

void XPlaneAdapter::on_disable()
{
    mSoundAdapter->on_disable();
    mShakeAdapter->on_disable();
    if (mSetupAdapter) {
        mSetupAdapter->on_disable();
    }
}

void XPlaneAdapter::update(float dt)
{
    if (get_sim_version() <= LAST_VERSION_10 && find_binding(time_zulu_time_sec) != nullptr) {
        // These hosts have no pause flag to trust: a zulu time that does not
        // advance means the simulation stands still.
        const XPLMDataRef reference = find_reference(time_zulu_time_sec);
        const double zulu = reference != nullptr ? XPLMGetDataf(reference) : 0.0;
        // The first reading has nothing to compare with. After that, 3600.0 followed by 3600.0
        // counts as stalled, and 3600.5 as running.
        if (mPreviousZuluTime > 0.0) {
            const bool stalled = mPreviousZuluTime >= zulu;
            // The pause read this frame no longer holds.
            mFrameStateKnown = mFrameStateKnown && stalled == mTimeStalled;
            mTimeStalled = stalled;
        }
        mPreviousZuluTime = zulu;
    }
    // Follows the clock check, so a pause query made from these updates gets this frame's answer.
    mCamera->update(dt);
    mSoundAdapter->update(dt);
}

void XPlaneAdapter::on_message_received(int from, long message, void* param)
{
    mPluginsAdapter->on_message_received(from, message, param);
}

// Can be called again: data items already looked up stay as they are, while commands are looked up
// each time and may move to a new reference.
void XPlaneAdapter::load_custom_datarefs()
{
    for (std::size_t i = 0; i < mCustomDataRefCount; ++i) {
        register_dataref(mCustomDataRefs[i]);
    }
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        bind_command(mCustomCommands[i].id, mCustomCommands[i].name);
    }
}

// Draws nothing; it uses the window phase to sample the clock and date that get_float and get_int
// return.
int XPlaneAdapter::static_draw(XPLMDrawingPhase phase, int, void* reference)
{
    if (reference == nullptr || phase != xplm_Phase_Window) {
        return 1;
    }
    auto* const adapter = static_cast<XPlaneAdapter*>(reference);
    // An item without a binding keeps its last sample, while one that is bound but missing in the
    // host is set to 0.
    if (const Binding* local = adapter->find_binding(time_local_time_sec)) {
        adapter->mLocalTimeSample = local->reference != nullptr ? XPLMGetDataf(local->reference) : 0.0f;
    }
    if (const Binding* zulu = adapter->find_binding(time_zulu_time_sec)) {
        adapter->mZuluTimeSample = zulu->reference != nullptr ? XPLMGetDataf(zulu->reference) : 0.0f;
    }
    if (const Binding* date = adapter->find_binding(time_local_date_days)) {
        adapter->mLocalDateSample = date->reference != nullptr ? XPLMGetDatai(date->reference) : 0;
    }
    return 1;
}

} // namespace ZYR
