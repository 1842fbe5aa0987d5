// Datarefs: the host's own table and the accessors plug-ins publish.
#include "HostVersions.h"
#include "State.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace zyr_standin;

namespace {

// Read-only items the plug-in writes on purpose; the host ignores the writes.
const char* const mKnownReadOnlyWrites[] = {
    "sim/cockpit2/annunciators/low_voltage",          "sim/cockpit2/annunciators/generator_off",
    "sim/cockpit2/annunciators/low_vacuum",           "sim/cockpit2/autopilot/autopilot_on",
    "sim/flightmodel2/engines/starter_making_torque", "sim/aircraft/controls/acf_RSC_mingov_prp",
};

// note_misuse compares its fault text with this one to pick out the known writes, so read-only
// writes have to be reported with this very text.
const char* const mReadOnly = "writes a read-only item, ignored";

bool known_read_only_write(const std::string& item)
{
    return std::any_of(std::begin(mKnownReadOnlyWrites), std::end(mKnownReadOnlyWrites),
                       [&item](const char* name) { return item == name; });
}

// Names a code address as file name plus distance from the module's load address, which is the
// same wherever the module is loaded: 0x7f0000001a2b in a module at 0x7f0000000000 gives +0x1a2b.
// An address dladdr can't place is given as the bare pointer.
std::string module_offset(const void* address)
{
    char text[32];
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        std::snprintf(text, sizeof text, "%p", address);
        return text;
    }
    const char* slash = std::strrchr(info.dli_fname, '/');
    std::snprintf(
        text, sizeof text, "+0x%lx",
        static_cast<unsigned long>(static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase)));
    return std::string(slash != nullptr ? slash + 1 : info.dli_fname) + text;
}

// The plug-in's call, innermost first, as module+offset (addr2line finds the lines): the
// caller of the SDK function and up to three calls around it in the same module.
std::string call_site(const void* caller)
{
    void* frames[24];
    const int count = backtrace(frames, 24);
    // The innermost frames belong to the helpers in this file, so the walk skips ahead to the
    // return address the SDK function was given. If that isn't among the 24 frames, the caller is
    // reported alone.
    int first = 0;
    while (first < count && frames[first] != caller) {
        ++first;
    }
    if (first == count) {
        return module_offset(caller);
    }
    Dl_info outer{};
    const bool known_module = dladdr(caller, &outer) != 0;
    std::string out = module_offset(caller);
    // Stops at the first frame from another module, told by its load address, so the plug-in's own
    // call chain is shown but not the code that called into the plug-in.
    for (int i = first + 1; i < count && i <= first + 3; ++i) {
        Dl_info info{};
        if (!known_module || dladdr(frames[i], &info) == 0 || info.dli_fbase != outer.dli_fbase) {
            break;
        }
        out += " from " + module_offset(frames[i]);
    }
    return out;
}

// Lists each type bit the item has, in table order: an int that is also a float array of 8 gives
// int+float[8].
std::string type_text(const DataRef& d)
{
    struct Name {
        XPLMDataTypeID type;
        const char* text;
        bool array;
    };
    static const Name mNames[] = {
        {xplmType_Int, "int", false},     {xplmType_Float, "float", false},     {xplmType_Double, "double", false},
        {xplmType_IntArray, "int", true}, {xplmType_FloatArray, "float", true}, {xplmType_Data, "byte", true},
    };
    std::string out;
    for (const Name& n : mNames) {
        if (d.types & n.type) {
            out += (out.empty() ? "" : "+") + std::string(n.text) + (n.array ? "[" + std::to_string(d.size) + "]" : "");
        }
    }
    return out.empty() ? "untyped" : out;
}

// Handles are the table's objects; a handle the table never gave reads as NULL.
DataRef* live(XPLMDataRef ref)
{
    if (ref == nullptr) {
        return nullptr;
    }
    // Asked on every access: the handles known good are remembered in a small table, so that
    // the set is searched once per handle rather than once per call.
    State& s = state();
    // Shifting by 4 drops low address bits that alignment tends to make equal. Two handles sharing
    // a place just replace each other and cost a set search. A remembered handle isn't searched
    // again, so its object must outlive its entry here.
    const void*& seen = s.dataref_handles_seen[(reinterpret_cast<std::uintptr_t>(ref) >> 4) % s.dataref_handles_seen.size()];
    if (seen != ref) {
        if (s.dataref_handles.count(ref) == 0) {
            return nullptr;
        }
        seen = ref;
    }
    DataRef* d = static_cast<DataRef*>(ref);
    // Unregistered items stay in the handle set, so active is checked on each access, even for a
    // remembered handle.
    return d->active ? d : nullptr;
}

bool older_host()
{
    return state().xplane_version < 11000;
}

// On a host before 11 an item with older_rule follows older_writable alone. Otherwise
// writable_until, when not 0, is the first version that refuses the write: with 12000, version
// 11999 may still write and 12000 may not.
bool plugin_may_write(const DataRef& d)
{
    if (d.older_rule && older_host()) {
        return d.older_writable;
    }
    return d.writable && (d.writable_until == 0 || state().xplane_version < d.writable_until);
}

// The plug-in's read-only write through accessor, noted once: repeated each frame it costs
// what a real host's ignored write costs. The table and the noted misuses are emptied together.
void note_read_only_write(DataRef& d, const char* accessor, const void* caller)
{
    if (std::find(d.read_only_noted.begin(), d.read_only_noted.end(), accessor) != d.read_only_noted.end()) {
        return;
    }
    d.read_only_noted.push_back(accessor);
    note_misuse(d.name, accessor, mReadOnly, caller);
}

// The host's own items as a plug-in reaches them: false (and the misuse noted) when the
// accessor's type is not the item's, or it writes a read-only item or one whose override is off.
bool host_item_allows(DataRef& d, XPLMDataTypeID type, bool write, const char* accessor, const void* caller)
{
    // The checks go from type to permission to override, and the first to fail is the one noted.
    // Types aren't converted, so a float read of an item that is only int fails here. The host's
    // own calls face the same checks but leave no note.
    if ((d.types & type) == 0) {
        if (plugin_calling()) {
            note_misuse(d.name, accessor, "on type " + type_text(d) + ", answered with 0", caller);
        }
        return false;
    }
    if (write && !plugin_may_write(d)) {
        if (plugin_calling()) {
            note_read_only_write(d, accessor, caller);
        }
        return false;
    }
    if (write && !override_set(d)) {
        if (plugin_calling()) {
            note_misuse(d.name, accessor,
                        "writes an item the host takes only while " + d.override_item + " is set, ignored", caller);
        }
        return false;
    }
    return true;
}

// An element range a plug-in asks for beyond the item's end (or before its start).
void check_range(const DataRef& d, int offset, int count, const char* accessor, const void* caller)
{
    // Only reports; read_elements and write_elements do the clipping. Offset 6 with count 4 on 8
    // elements is noted as 6 to 9 of 8, and 2 elements are taken. d.size has to equal the vector's
    // length for the note and the clipping to agree.
    if ((offset < 0 || count < 0 || static_cast<long>(offset) + count > d.size) && plugin_calling()) {
        note_misuse(d.name, accessor,
                    "elements " + std::to_string(offset) + " to " +
                        std::to_string(static_cast<long>(offset) + count - 1) + " of " + std::to_string(d.size) +
                        ", only those that exist taken",
                    caller);
    }
}

// With no buffer it answers the full length, whatever offset and max are, which is how a caller
// asks for the size. Otherwise it returns the number copied, 0 when the offset is outside or max
// isn't positive.
template <typename T>
int read_elements(const std::vector<T>& values, T* out, int offset, int max)
{
    if (out == nullptr) {
        return static_cast<int>(values.size());
    }
    if (offset < 0 || max <= 0 || offset >= static_cast<int>(values.size())) {
        return 0;
    }
    int count = std::min(max, static_cast<int>(values.size()) - offset);
    std::copy(values.begin() + offset, values.begin() + offset + count, out);
    return count;
}

// A write doesn't grow the vector: elements beyond its end are dropped, and a negative offset
// drops the whole write.
template <typename T>
void write_elements(std::vector<T>& values, const T* in, int offset, int count)
{
    if (in == nullptr || offset < 0 || count <= 0 || offset >= static_cast<int>(values.size())) {
        return;
    }
    int n = std::min(count, static_cast<int>(values.size()) - offset);
    std::copy(in, in + n, values.begin() + offset);
}

} // namespace

namespace zyr_standin {

// Searches with find because operator[] would add an empty slot for each unknown name.
// Unregistered items keep their slot but count as absent here.
DataRef* find_active_dataref(const std::string& name)
{
    auto it = state().datarefs.find(name);
    if (it == state().datarefs.end() || !it->second->active) {
        return nullptr;
    }
    return it->second.get();
}

// True when a write to d needs no override or its override is on. The override has to be a host
// item with a nonzero int; one published by a plug-in doesn't count, and a missing one means off.
bool override_set(DataRef& d)
{
    // A host before 11 that has its own rule for the item needs no override for it.
    if (d.override_item.empty() || (d.older_rule && older_host())) {
        return true;
    }
    // Slots live as long as the table, so the override is looked up by name once.
    if (d.override_ref == nullptr) {
        d.override_ref = find_active_dataref(d.override_item);
    }
    // active and the value are read afresh each time; only the lookup is remembered. A name not
    // found leaves override_ref null and is searched again at the next call.
    const DataRef* o = d.override_ref;
    return o != nullptr && o->active && !o->accessor && o->ivalue != 0;
}

bool plugin_calling()
{
    return state().current_plugin != 0;
}

// Records each combination of item, accessor and fault once. The fault text is part of the key, so
// the same array overrun at another offset is a new entry. The call site isn't: a second place
// making the same mistake adds nothing.
void note_misuse(const std::string& item, const char* accessor, const std::string& fault, const void* caller)
{
    State& s = state();
    const bool known = fault == mReadOnly && known_read_only_write(item);
    std::string line;
    {
        std::lock_guard<std::mutex> lock(s.log_mutex);
        // Testing and recording are one step under the lock, so two threads can't both report a
        // fault. The costly stack walk comes only after a first insert.
        if (!s.misuse_keys.insert(item + '\t' + accessor + '\t' + fault).second) {
            return;
        }
        line = item + ": " + accessor + " " + fault + "; called from " + call_site(caller);
        (known ? s.known_writes : s.misuses).push_back(line);
    }
    // Logged after the lock is released: a std::mutex isn't recursive, so append_log could not
    // take log_mutex while it is held here.
    append_log(std::string("stand-in: ") + (known ? "known read-only write: " : "misuse: ") + line + "\n");
}

} // namespace zyr_standin

// A missing name is noted only if a plug-in asks, the name falls in a host group and HostVersions
// doesn't assign it to another version. The result is NULL in each of these cases.
XPLMDataRef XPLMFindDataRef(const char* inDataRefName)
{
    if (inDataRefName == nullptr) {
        return nullptr;
    }
    DataRef* d = find_active_dataref(inDataRefName);
    // Other plug-ins' and aircraft's names may well be missing, and so may the host's own of its
    // other versions; the rest of the host's may not.
    if (d == nullptr && plugin_calling() && in_host_group(state().datarefs, inDataRefName) &&
        !HostVersions::of_another_version(inDataRefName, state().xplane_version)) {
        note_misuse(inDataRefName, "XPLMFindDataRef", "names no item of the host, no handle",
                    __builtin_return_address(0));
    }
    return d;
}

namespace {

// One shape for every typed read and write: a plug-in's accessor when the dataref
// has one, the host's value of that type otherwise.
template <typename T, typename Reader>
T read_scalar(XPLMDataRef ref, Reader DataRef::*reader, T DataRef::*value, XPLMDataTypeID type, const char* accessor,
              const void* caller)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        return T{};
    }
    if (d->accessor) {
        // The reader runs under a scope made for the item's owner, not for the plug-in that asked.
        // A type the owner gave no reader for reads as zero, without a note.
        PluginScope scope(d->owner);
        return d->*reader ? (d->*reader)(d->read_ref) : T{};
    }
    return host_item_allows(*d, type, false, accessor, caller) ? d->*value : T{};
}

// A plug-in's write through a handle the host never gave or no longer has goes nowhere.
void note_missing_handle(XPLMDataRef ref, const char* accessor, const void* caller)
{
    if (!plugin_calling()) {
        return;
    }
    // An unregistered handle is still in the set, so its object can be read for the name. Any
    // other pointer must not be dereferenced, which is why membership is tested before the cast.
    const bool known = ref != nullptr && state().dataref_handles.count(ref) != 0;
    note_misuse(known ? static_cast<DataRef*>(ref)->name : std::string("(no handle)"), accessor,
                "writes through a missing handle, ignored", caller);
}

// A published item's write goes to the owner's writer, or nowhere if it has none. A host value
// changes only when host_item_allows agrees.
template <typename T, typename Writer>
void write_scalar(XPLMDataRef ref, Writer DataRef::*writer, T DataRef::*value, XPLMDataTypeID type, T v,
                  const char* accessor, const void* caller)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        note_missing_handle(ref, accessor, caller);
    } else if (d->accessor) {
        PluginScope scope(d->owner);
        if (d->*writer) {
            (d->*writer)(d->write_ref, v);
        }
    } else if (d != nullptr && host_item_allows(*d, type, true, accessor, caller)) {
        d->*value = v;
    }
}

template <typename T, typename Out, typename Reader>
int read_array(XPLMDataRef ref, Reader DataRef::*reader, std::vector<T> DataRef::*values, XPLMDataTypeID type, Out* out,
               int offset, int max, const char* accessor, const void* caller)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        // Offset and max reach the plug-in's reader unchanged and its answer is returned as it is,
        // so clipping and the size query are the reader's job.
        return d->*reader ? (d->*reader)(d->read_ref, out, offset, max) : 0;
    }
    if (!host_item_allows(*d, type, false, accessor, caller)) {
        return 0;
    }
    // Without a buffer the call only asks for the length, so its offset and max aren't checked.
    if (out != nullptr) {
        check_range(*d, offset, max, accessor, caller);
    }
    return read_elements(d->*values, static_cast<T*>(out), offset, max);
}

template <typename T, typename In, typename Writer>
void write_array(XPLMDataRef ref, Writer DataRef::*writer, std::vector<T> DataRef::*values, XPLMDataTypeID type, In* in,
                 int offset, int count, const char* accessor, const void* caller)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        note_missing_handle(ref, accessor, caller);
    } else if (d->accessor) {
        PluginScope scope(d->owner);
        if (d->*writer) {
            (d->*writer)(d->write_ref, in, offset, count);
        }
    } else if (d != nullptr && host_item_allows(*d, type, true, accessor, caller)) {
        // Checked after permission, so a refused write isn't noted for its range as well.
        check_range(*d, offset, count, accessor, caller);
        write_elements(d->*values, static_cast<const T*>(in), offset, count);
    }
}

} // namespace

// __builtin_return_address(0) is the plug-in's call, for the misuse log.
#define ZYR_CALLER __builtin_return_address(0)

// ZYR_CALLER has to expand in the exported function itself: inside the shared helpers it could
// give an address in this file's code instead of the plug-in's call.
int XPLMGetDatai(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_int, &DataRef::ivalue, xplmType_Int, "XPLMGetDatai", ZYR_CALLER);
}

void XPLMSetDatai(XPLMDataRef inDataRef, int inValue)
{
    write_scalar(inDataRef, &DataRef::write_int, &DataRef::ivalue, xplmType_Int, inValue, "XPLMSetDatai", ZYR_CALLER);
}

float XPLMGetDataf(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_float, &DataRef::fvalue, xplmType_Float, "XPLMGetDataf", ZYR_CALLER);
}

void XPLMSetDataf(XPLMDataRef inDataRef, float inValue)
{
    write_scalar(inDataRef, &DataRef::write_float, &DataRef::fvalue, xplmType_Float, inValue, "XPLMSetDataf",
                 ZYR_CALLER);
}

double XPLMGetDatad(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_double, &DataRef::dvalue, xplmType_Double, "XPLMGetDatad", ZYR_CALLER);
}

void XPLMSetDatad(XPLMDataRef inDataRef, double inValue)
{
    write_scalar(inDataRef, &DataRef::write_double, &DataRef::dvalue, xplmType_Double, inValue, "XPLMSetDatad",
                 ZYR_CALLER);
}

int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax)
{
    return read_array(inDataRef, &DataRef::read_int_array, &DataRef::ivalues, xplmType_IntArray, outValues, inOffset,
                      inMax, "XPLMGetDatavi", ZYR_CALLER);
}

void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inoffset, int inCount)
{
    write_array(inDataRef, &DataRef::write_int_array, &DataRef::ivalues, xplmType_IntArray, inValues, inoffset, inCount,
                "XPLMSetDatavi", ZYR_CALLER);
}

int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax)
{
    return read_array(inDataRef, &DataRef::read_float_array, &DataRef::fvalues, xplmType_FloatArray, outValues,
                      inOffset, inMax, "XPLMGetDatavf", ZYR_CALLER);
}

void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inoffset, int inCount)
{
    write_array(inDataRef, &DataRef::write_float_array, &DataRef::fvalues, xplmType_FloatArray, inValues, inoffset,
                inCount, "XPLMSetDatavf", ZYR_CALLER);
}

int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes)
{
    return read_array(inDataRef, &DataRef::read_data, &DataRef::bytes, xplmType_Data, outValue, inOffset, inMaxBytes,
                      "XPLMGetDatab", ZYR_CALLER);
}

void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength)
{
    write_array(inDataRef, &DataRef::write_data, &DataRef::bytes, xplmType_Data, inValue, inOffset, inLength,
                "XPLMSetDatab", ZYR_CALLER);
}

XPLMDataRef XPLMRegisterDataAccessor(const char* inDataName, XPLMDataTypeID inDataType, int inIsWritable,
                                     XPLMGetDatai_f inReadInt, XPLMSetDatai_f inWriteInt, XPLMGetDataf_f inReadFloat,
                                     XPLMSetDataf_f inWriteFloat, XPLMGetDatad_f inReadDouble,
                                     XPLMSetDatad_f inWriteDouble, XPLMGetDatavi_f inReadIntArray,
                                     XPLMSetDatavi_f inWriteIntArray, XPLMGetDatavf_f inReadFloatArray,
                                     XPLMSetDatavf_f inWriteFloatArray, XPLMGetDatab_f inReadData,
                                     XPLMSetDatab_f inWriteData, void* inReadRefcon, void* inWriteRefcon)
{
    if (inDataName == nullptr || inDataName[0] == '\0') {
        append_log("stand-in: XPLMRegisterDataAccessor without a name refused\n");
        return nullptr;
    }
    // For a new name operator[] adds an empty slot, filled below. An inactive slot left by an
    // earlier registration is taken over.
    auto& slot = state().datarefs[inDataName];
    if (slot && slot->active) {
        // The first registration keeps the name: whatever the second would give is unreachable.
        if (plugin_calling()) {
            note_misuse(inDataName, "XPLMRegisterDataAccessor", "registers a name already registered, refused",
                        __builtin_return_address(0));
        } else {
            append_log(std::string("stand-in: XPLMRegisterDataAccessor: ") + inDataName + " already exists\n");
        }
        return nullptr;
    }
    if (!slot) {
        slot = std::make_unique<DataRef>();
        state().dataref_handles.insert(slot.get());
    }
    // A name published again keeps its old handle, as handles stay valid for the host's life.
    DataRef& d = *slot;
    // Clears what a former registration left, callbacks and noted writes included. active comes
    // from the struct's default here, which is why unregistering has to turn it off explicitly.
    d = DataRef{};
    d.name = inDataName;
    d.types = inDataType;
    d.writable = inIsWritable != 0;
    d.size = 0;
    d.owner = state().current_plugin;
    d.accessor = true;
    d.read_int = inReadInt;
    d.write_int = inWriteInt;
    d.read_float = inReadFloat;
    d.write_float = inWriteFloat;
    d.read_double = inReadDouble;
    d.write_double = inWriteDouble;
    d.read_int_array = inReadIntArray;
    d.write_int_array = inWriteIntArray;
    d.read_float_array = inReadFloatArray;
    d.write_float_array = inWriteFloatArray;
    d.read_data = inReadData;
    d.write_data = inWriteData;
    d.read_ref = inReadRefcon;
    d.write_ref = inWriteRefcon;
    return &d;
}

void XPLMUnregisterDataAccessor(XPLMDataRef inDataRef)
{
    // live gives null for an item already unregistered, so a second call does nothing. Host items
    // aren't accessors and can't be removed this way.
    DataRef* d = live(inDataRef);
    if (d == nullptr || !d->accessor) {
        return;
    }
    // Saved before the reset wipes it: note_missing_handle uses the name when a stale handle is
    // written. The reset also drops the callbacks, so this item no longer leads into the plug-in's
    // code. The object itself stays, ready for a later registration of the same name.
    std::string name = d->name;
    *d = DataRef{};
    d->name = name;
    d->accessor = true;
    d->active = false;
}
