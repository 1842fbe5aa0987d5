/*
 * Simulates the host in memory with a table of data items indexed by id, a map of commands and a
 * log of command requests. Tests store values straight into the items, while the adapter's getters
 * and setters go through read and write or mark_read, which leave the marks and counts that tests
 * query afterwards. Commands are split in the same way: fire runs the attached handlers, whereas
 * requests made through the adapter are appended to the log and run nothing. The constructor fills
 * items and commands from the shared tables before a test can change them.
 */
#include "FakeSimAdapter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Numbers are held as the stand-in host holds them (by path: the benches build this file too).
#include "../../sdk/standin/HostNumbers.h"
#include "host/CommandTable.h"
#include "host/DataRefTable.h"

namespace ZYR {

namespace {

// The buffer needs max_length + 1 bytes: with 240, a text of 300 characters is cut to 240 and the
// terminator goes to buffer[240]. Bytes after the terminator are left as they were.
void copy_text(const std::string& text, char* buffer, std::size_t max_length)
{
    const std::size_t length = std::min(text.size(), max_length);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

FakeSimAdapter::FakeSimAdapter()
{
    for (std::size_t i = 0; i < mHostDataRefCount; ++i) {
        item_of(mHostDataRefs[i].id).active = true;
    }
    for (std::size_t i = 0; i < mHostCommandCount; ++i) {
        Command& command = mCommands[mHostCommands[i].id];
        command.exists = true;
        command.name = mHostCommands[i].name;
    }
    // Made by another plug-in, if at all.
    mCommands[camera_write_position].exists = false;
    // An id not yet in the map gets its entry here with exists still false. Handlers can then be
    // attached, but fire skips the command until publish_command or set_command_exists turns it
    // on.
    for (std::size_t i = 0; i < mOwnCommandCount; ++i) {
        mCommands[mOwnCommands[i].id].description = mOwnCommands[i].description;
    }
    for (std::size_t i = 0; i < mCustomCommandCount; ++i) {
        mCommands[mCustomCommands[i].id].name = mCustomCommands[i].name;
    }
}

FakeSimAdapter::~FakeSimAdapter() = default;

// Growing fills the gap with default items: id 5 in a table of 3 makes items 3, 4 and 5, all
// inactive. The resize can move the table, so a reference from an earlier call must not be kept
// across a call with another id.
FakeSimAdapter::Item& FakeSimAdapter::item_of(DataId id)
{
    const std::size_t index = static_cast<std::size_t>(id);
    if (index >= mData.size()) {
        mData.resize(index + 1);
    }
    return mData[index];
}

// Never grows the table, so queries can use it without making items. The pointer holds only until
// item_of next grows the table.
const FakeSimAdapter::Item* FakeSimAdapter::find_item(DataId id) const
{
    const std::size_t index = static_cast<std::size_t>(id);
    return index < mData.size() ? &mData[index] : nullptr;
}

void FakeSimAdapter::set_active(DataId id, bool active)
{
    item_of(id).active = active;
}

void FakeSimAdapter::set_value(DataId id, double value)
{
    set_value(id, SCALAR, value);
}

// Stores directly instead of going through write, so a test's own set-up does not show up in
// write_count, written_ids or non_finite_writes.
void FakeSimAdapter::set_value(DataId id, int index, double value)
{
    Item& item = item_of(id);
    item.active = true;
    store(item, index, value);
}

double FakeSimAdapter::stored(const Item& item, int index)
{
    // SCALAR is -1 and shares the index parameter with the elements; any other negative index
    // reads 0, as does an element past the end.
    if (index < 0) {
        return index == SCALAR ? item.scalar : 0.0;
    }
    const std::size_t element = static_cast<std::size_t>(index);
    return element < item.elements.size() ? item.elements[element] : 0.0;
}

void FakeSimAdapter::store(Item& item, int index, double value)
{
    if (index < 0) {
        if (index == SCALAR) {
            item.scalar = value;
        }
        return;
    }
    const std::size_t element = static_cast<std::size_t>(index);
    // Elements skipped over become 0: storing index 3 in an empty item leaves four elements, the
    // first three 0.
    if (element >= item.elements.size()) {
        item.elements.resize(element + 1, 0.0);
    }
    item.elements[element] = value;
}

// Overwrites from element 0 and never shortens: three values stored over five leave the last two
// in place. An empty vector changes nothing, not even the activity.
void FakeSimAdapter::set_array(DataId id, const std::vector<double>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        set_value(id, static_cast<int>(i), values[i]);
    }
}

double FakeSimAdapter::value(DataId id) const
{
    return value(id, SCALAR);
}

double FakeSimAdapter::value(DataId id, int index) const
{
    const Item* item = find_item(id);
    return item == nullptr ? 0.0 : stored(*item, index);
}

int FakeSimAdapter::write_count(DataId id) const
{
    const Item* item = find_item(id);
    return item == nullptr ? 0 : item->writes;
}

std::vector<DataId> FakeSimAdapter::written_ids() const
{
    std::vector<DataId> ids;
    for (std::size_t id = 0; id < mData.size(); ++id) {
        if (mData[id].writes > 0) {
            ids.push_back(static_cast<DataId>(id));
        }
    }
    return ids;
}

std::vector<DataId> FakeSimAdapter::read_ids() const
{
    std::vector<DataId> ids;
    // An id read before its item was made stays marked in mRead, while later reads mark the item.
    // Both tables are therefore checked up to the longer one, and each id is listed once.
    for (std::size_t id = 0; id < std::max(mData.size(), mRead.size()); ++id) {
        if ((id < mData.size() && mData[id].read) || (id < mRead.size() && mRead[id])) {
            ids.push_back(static_cast<DataId>(id));
        }
    }
    return ids;
}

std::vector<DataId> FakeSimAdapter::non_finite_writes() const
{
    std::vector<DataId> ids;
    for (std::size_t id = 0; id < mData.size(); ++id) {
        if (mData[id].non_finite) {
            ids.push_back(static_cast<DataId>(id));
        }
    }
    return ids;
}

void FakeSimAdapter::clear_non_finite_writes()
{
    for (Item& item : mData) {
        item.non_finite = false;
    }
}

// Reading must not make an item, so an id beyond the table is noted in mRead instead. Both marks
// are mutable because the getters are const.
void FakeSimAdapter::mark_read(DataId id) const
{
    const std::size_t index = static_cast<std::size_t>(id);
    if (index < mData.size()) {
        mData[index].read = true;
        return;
    }
    if (index >= mRead.size()) {
        mRead.resize(index + 1, 0);
    }
    mRead[index] = 1;
}

double FakeSimAdapter::read(DataId id, int index) const
{
    // As the host adapter's: one index into a flat table.
    const std::size_t slot = static_cast<std::size_t>(id);
    if (slot >= mData.size()) {
        mark_read(id);
        return 0.0;
    }
    const Item& item = mData[slot];
    // Marked before the activity check, so read_ids also shows reads of inactive ids.
    item.read = true;
    return item.active ? stored(item, index) : 0.0;
}

// Counting and the finite check come before the activity check, so a write the host would ignore
// still leaves its trace. An id without an item gets an inactive one here, which records the write
// but drops the value.
void FakeSimAdapter::write(DataId id, int index, double value)
{
    Item& item = item_of(id);
    ++item.writes;
    if (!std::isfinite(value)) {
        item.non_finite = true;
    }
    if (item.active) {
        store(item, index, value);
    }
}

bool FakeSimAdapter::is_data_active(DataId id) const
{
    const Item* item = find_item(id);
    return item != nullptr && item->active;
}

float FakeSimAdapter::get_float(DataId id) const
{
    return static_cast<float>(read(id, SCALAR));
}
double FakeSimAdapter::get_double(DataId id) const
{
    return read(id, SCALAR);
}
int FakeSimAdapter::get_int(DataId id) const
{
    return zyr_standin::int_value(read(id, SCALAR));
}

// A negative index must stop here: -1 passed on to read would return the scalar. Such a call
// leaves no read mark either.
float FakeSimAdapter::get_float(DataId id, int index) const
{
    return index < 0 ? 0.0f : static_cast<float>(read(id, index));
}

// Marks the id as read even when the call is then refused with 0. The result is count even past
// the stored end: with three elements, offset 2 and count 4 give element 2, then three zeros, and
// return 4.
int FakeSimAdapter::get_float_array(DataId id, float* out, int offset, int count) const
{
    mark_read(id);
    const Item* found = find_item(id);
    if (found == nullptr || !found->active || out == nullptr || offset < 0 || count <= 0) {
        return 0;
    }
    ++found->array_reads;
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<float>(stored(*found, offset + i));
    }
    return count;
}

int FakeSimAdapter::array_read_count(DataId id) const
{
    const Item* found = find_item(id);
    return found == nullptr ? 0 : found->array_reads;
}

double FakeSimAdapter::get_double(DataId id, int index) const
{
    return index < 0 ? 0.0 : read(id, index);
}

int FakeSimAdapter::get_int(DataId id, int index) const
{
    return index < 0 ? 0 : zyr_standin::int_value(read(id, index));
}

void FakeSimAdapter::set_int(DataId id, int value)
{
    write(id, SCALAR, value);
}
void FakeSimAdapter::set_float(DataId id, float value)
{
    write(id, SCALAR, value);
}
void FakeSimAdapter::set_double(DataId id, double value)
{
    write(id, SCALAR, value);
}

// A negative index is dropped before write, so it is not counted and cannot overwrite the scalar.
void FakeSimAdapter::set_int(DataId id, int index, int value)
{
    if (index >= 0) {
        write(id, index, value);
    }
}

void FakeSimAdapter::set_float(DataId id, int index, float value)
{
    if (index >= 0) {
        write(id, index, value);
    }
}

// Because of the narrowing, 0.1 is stored as about 0.1000000015, so tests must compare with the
// float value. The scalar setter keeps the full double.
void FakeSimAdapter::set_double(DataId id, int index, double value)
{
    // The real adapter narrows element writes to float.
    set_float(id, index, static_cast<float>(value));
}

// Both arguments are ignored; the answer is whatever the test set, or null.
ISetupAdapter* FakeSimAdapter::get_setup_adapter(const IVersionProvider&, IPluginDisabler&) const
{
    return mSetup;
}

void FakeSimAdapter::get_plane_path(char* buffer) const
{
    copy_text(mPlanePath, buffer, TEXT_BUFFER_SIZE - 1);
}

// The caller's buffer must hold 241 bytes, the terminator included.
void FakeSimAdapter::get_plane_notes(char* buffer) const
{
    copy_text(mNotes, buffer, 240);
}

void FakeSimAdapter::get_plane_descr(char* buffer) const
{
    copy_text(mDescr, buffer, 240);
}

// Makes the entry when there is none, after which on_command accepts the id. Turning a command off
// keeps its handlers, and they run again once it is turned on.
void FakeSimAdapter::set_command_exists(CommandId id, bool exists)
{
    mCommands[id].exists = exists;
}

ISimAdapter::CommandResult FakeSimAdapter::fire(CommandId id, CommandPhase phase)
{
    const auto command = mCommands.find(id);
    if (command == mCommands.end() || !command->second.exists) {
        return COMMAND_CONTINUE_HOST;
    }
    // Handlers may attach or detach handlers while they run: walk the handles
    // attached now and skip those detached meanwhile.
    std::vector<unsigned int> handles;
    for (const Handler& handler : command->second.handlers) {
        handles.push_back(handler.handle);
    }
    bool handled = false;
    // Each handle is looked up afresh because the previous handler may have changed the list. A
    // handler attached during this call is not in the copied handles and first runs on the next
    // fire.
    for (unsigned int handle : handles) {
        const auto& current = mCommands[id].handlers;
        const auto found =
            std::find_if(current.begin(), current.end(), [handle](const Handler& h) { return h.handle == handle; });
        if (found == current.end()) {
            continue;
        }
        // Called through a copy: a handler that detaches itself would otherwise destroy the
        // function while it runs.
        const CommandHandler function = found->function;
        // One handled answer does not end the loop; the remaining handlers still run.
        if (function(phase) == COMMAND_HANDLED) {
            handled = true;
        }
    }
    return handled ? COMMAND_HANDLED : COMMAND_CONTINUE_HOST;
}

// Three held frames give five calls of fire; zero or fewer give just begin and end.
void FakeSimAdapter::press(CommandId id, int held_frames)
{
    fire(id, COMMAND_BEGIN);
    for (int i = 0; i < held_frames; ++i) {
        fire(id, COMMAND_CONTINUE);
    }
    fire(id, COMMAND_END);
}

int FakeSimAdapter::handler_count(CommandId id) const
{
    const auto command = mCommands.find(id);
    return command == mCommands.end() ? 0 : static_cast<int>(command->second.handlers.size());
}

int FakeSimAdapter::call_count(CallKind kind, CommandId id) const
{
    return static_cast<int>(std::count_if(mCalls.begin(), mCalls.end(),
                                          [&](const CommandCall& call) { return call.kind == kind && call.id == id; }));
}

// Replays the log in order, because subtracting totals would be wrong: start, end, end, start
// leaves 1 held, while two starts minus two ends would give 0.
int FakeSimAdapter::held_count(CommandId id) const
{
    int held = 0;
    for (const CommandCall& call : mCalls) {
        if (call.id == id && call.kind == CallKind::start) {
            ++held;
        } else if (call.id == id && call.kind == CallKind::end && held > 0) {
            --held;
        }
    }
    return held;
}

// Names the constructor took from the host and custom tables are returned too, until
// publish_command replaces them.
std::string FakeSimAdapter::published_name(CommandId id) const
{
    const auto command = mCommands.find(id);
    return command == mCommands.end() ? std::string() : command->second.name;
}

std::string FakeSimAdapter::published_description(CommandId id) const
{
    const auto command = mCommands.find(id);
    return command == mCommands.end() ? std::string() : command->second.description;
}

// Publishing again replaces the texts and keeps the attached handlers. Null texts become empty,
// since a std::string must not be assigned from a null pointer.
void FakeSimAdapter::publish_command(const char* name, const char* description, CommandId id)
{
    Command& command = mCommands[id];
    command.exists = true;
    command.name = name != nullptr ? name : "";
    command.description = description != nullptr ? description : "";
}

unsigned int FakeSimAdapter::on_command(CommandId id, CommandHandler handler)
{
    const auto command = mCommands.find(id);
    if (command == mCommands.end() || !handler) {
        return 0;
    }
    // The counter is raised first, so handles start at 1 and 0 stays free to mean failure. The
    // command need not exist yet, only have an entry.
    command->second.handlers.push_back({++mLastHandle, std::move(handler)});
    return mLastHandle;
}

// One counter serves all commands, so a handle belongs to at most one of them and the search can
// end at the first match. An unknown handle changes nothing.
void FakeSimAdapter::unregister_command(unsigned int handle)
{
    if (handle == 0) {
        return;
    }
    for (auto& entry : mCommands) {
        auto& handlers = entry.second.handlers;
        const auto found =
            std::find_if(handlers.begin(), handlers.end(), [handle](const Handler& h) { return h.handle == handle; });
        if (found != handlers.end()) {
            handlers.erase(found);
            return;
        }
    }
}

void FakeSimAdapter::command_once(CommandId id)
{
    mCalls.push_back({CallKind::once, id});
}
void FakeSimAdapter::start_command(CommandId id)
{
    mCalls.push_back({CallKind::start, id});
}
void FakeSimAdapter::end_command(CommandId id)
{
    mCalls.push_back({CallKind::end, id});
}

// Uses find so that asking about an id does not make an entry, which would let on_command accept
// it.
bool FakeSimAdapter::command_exists(CommandId id)
{
    const auto command = mCommands.find(id);
    return command != mCommands.end() && command->second.exists;
}

} // namespace ZYR
