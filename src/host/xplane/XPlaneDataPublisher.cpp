/*
 * Publishes values as X-Plane datarefs by giving the host static accessors and a pointer to a
 * record that holds the caller's functions. The publish methods share one order: store the record,
 * register it with the host, then announce the name. When a dataref is read or written, the host
 * hands the pointer back and the accessor calls the function in the record. Array reads go through
 * read_array, which works on a bounded copy. unpublish_data undoes the registrations before it
 * frees the records they point to.
 */
#include "host/xplane/XPlaneDataPublisher.h"

#include <XPLMDefs.h>
#include <XPLMPlugin.h>

#include <cmath>

#include "core/GeneralSettings.h"
#include "host/DataPublisherArray.h"

namespace ZYR {

namespace {

// These are bits of the host's dataref type mask, not running numbers, which is why the float
// array is 8 and the int array 16.
const XPLMDataTypeID TYPE_INT = 1;
const XPLMDataTypeID TYPE_FLOAT = 2;
const XPLMDataTypeID TYPE_FLOAT_ARRAY = 8;
const XPLMDataTypeID TYPE_INT_ARRAY = 16;

// Any plug-in picks offset and max: the range is clamped to the array before
// anything is allocated or copied, and only the elements the reader wrote go back.
template <class T, class Record>
int read_array(void* reference, T* values, int offset, int max)
{
    if (reference == nullptr) {
        return 0;
    }
    // A negative size counts as an empty array, so the range arithmetic below works with size 0 or
    // more.
    const Record& record = *static_cast<const Record*>(reference);
    const int size = record.size > 0 ? record.size : 0;
    // A null array is the host's way of asking for the length; offset and max play no part then.
    if (values == nullptr) {
        return size;
    }
    if (offset < 0 || max <= 0 || offset >= size) {
        return 0;
    }
    // Compares max with the room left instead of adding offset and max, which could overflow for a
    // huge max. With size 10, offset 8 and max 5 the room is 2, so count is 2.
    const int count = max < size - offset ? max : size - offset;
    // The copy starts at element 0 so that the reader can use the array's own indexes. With offset
    // 8 and count 2 it has 10 elements: 0 to 7 are filler, and 8 and 9 start with the caller's
    // values[0] and values[1].
    std::vector<T> seed(static_cast<std::size_t>(offset + count), T());
    for (int k = 0; k < count; ++k) {
        seed[offset + k] = values[k];
    }
    DataPublisherArray<T> view(seed.data(), offset + count);
    // Without a reader nothing is marked as written: the caller's values stay as they were, and
    // count is still returned.
    if (record.reader) {
        record.reader(view);
    }
    for (int k = 0; k < count; ++k) {
        if (view.is_written(offset + k)) {
            values[k] = view.get_at(offset + k);
        }
    }
    return count;
}

} // namespace

// The ids are taken once, here, and XPLM_NO_PLUGIN_ID stands for a browser that was not found;
// announce relies on both.
XPlaneDataPublisher::XPlaneDataPublisher()
    : mFirstBrowser(XPLMFindPluginBySignature(FIRST_BROWSER_SIGNATURE))
    , mSecondBrowser(XPLMFindPluginBySignature(SECOND_BROWSER_SIGNATURE))
{
}

XPlaneDataPublisher::~XPlaneDataPublisher()
{
    // The host holds raw pointers to the records, so the registrations must go before the members
    // are destroyed.
    unpublish_data();
}

void XPlaneDataPublisher::publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter)
{
    // Must be read before the setter is moved into the record, as a moved-from function no longer
    // tells whether it was set.
    const bool writable = static_cast<bool>(setter);
    // Each record has its own heap allocation, so its address stays valid for the host when the
    // vector grows.
    mInts.push_back(std::make_unique<int_data_t>(int_data_t{std::move(getter), std::move(setter)}));
    int_data_t* record = mInts.back().get();
    // The accessors go in read and write pairs in the order int, float, double, int array, float
    // array, data. A read-only value gets a null write reference, on which write_int returns at
    // once.
    mRegistrations.push_back(XPLMRegisterDataAccessor(name, TYPE_INT, writable ? 1 : 0, read_int, write_int, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, record, writable ? record : nullptr));
    announce(name);
}

void XPlaneDataPublisher::publish_float(const char* name, std::function<float()> getter,
                                        std::function<void(float)> setter)
{
    // Same steps as in publish_int, with the accessors in the second pair.
    const bool writable = static_cast<bool>(setter);
    mFloats.push_back(std::make_unique<float_data_t>(float_data_t{std::move(getter), std::move(setter)}));
    float_data_t* record = mFloats.back().get();
    mRegistrations.push_back(XPLMRegisterDataAccessor(name, TYPE_FLOAT, writable ? 1 : 0, nullptr, nullptr, read_float,
                                                      write_float, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, record, writable ? record : nullptr));
    announce(name);
}

void XPlaneDataPublisher::publish_int_array(const char* name, int size,
                                            std::function<void(IDataPublisherArray<int>&)> reader,
                                            std::function<void(IDataPublisherArray<int>&)> writer)
{
    const bool has_writer = static_cast<bool>(writer);
    // The size is fixed from here on: read_array clamps to it and reports it as the length. The
    // reader decides at each read what the elements are.
    mIntArrays.push_back(
        std::make_unique<int_array_data_t>(int_array_data_t{size, std::move(reader), std::move(writer)}));
    int_array_data_t* record = mIntArrays.back().get();
    mRegistrations.push_back(XPLMRegisterDataAccessor(
        name, TYPE_INT_ARRAY, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, read_int_array, write_int_array,
        nullptr, nullptr, nullptr, nullptr, record, has_writer ? record : nullptr));
    announce(name);
}

void XPlaneDataPublisher::publish_float_array(const char* name, int size,
                                              std::function<void(IDataPublisherArray<float>&)> reader,
                                              std::function<void(IDataPublisherArray<float>&)> writer)
{
    const bool has_writer = static_cast<bool>(writer);
    // As for int arrays, but the accessors belong in the fifth pair; the type bit and the pair
    // must agree.
    mFloatArrays.push_back(
        std::make_unique<float_array_data_t>(float_array_data_t{size, std::move(reader), std::move(writer)}));
    float_array_data_t* record = mFloatArrays.back().get();
    mRegistrations.push_back(XPLMRegisterDataAccessor(
        name, TYPE_FLOAT_ARRAY, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        read_float_array, write_float_array, nullptr, nullptr, record, has_writer ? record : nullptr));
    announce(name);
}

void XPlaneDataPublisher::unpublish_data()
{
    // Registrations go first: until its dataref is unregistered, the host may call an accessor
    // with a pointer to a record. Afterwards all lists are empty, so a second call does nothing
    // and publishing can start again.
    for (XPLMDataRef registration : mRegistrations) {
        XPLMUnregisterDataAccessor(registration);
    }
    mRegistrations.clear();
    mInts.clear();
    mIntArrays.clear();
    mFloats.clear();
    mFloatArrays.clear();
}

void XPlaneDataPublisher::announce(const char* name) const
{
    if (mFirstBrowser == XPLM_NO_PLUGIN_ID && mSecondBrowser == XPLM_NO_PLUGIN_ID) {
        return;
    }
    // The setting is looked up for each name, so changing it affects only what is published later.
    if (!GeneralSettings::get_instance()->get_setting(SecretSettingsId::publish_drefs)) {
        return;
    }
    // The browsers copy the name while they handle the message.
    void* parameter = const_cast<char*>(name);
    // The message parameter is an untyped, non-const pointer, hence the cast above. Each browser
    // found gets its own message, after the dataref has been registered.
    if (mFirstBrowser != XPLM_NO_PLUGIN_ID) {
        XPLMSendMessageToPlugin(mFirstBrowser, MSG_ADD_DATAREF, parameter);
    }
    if (mSecondBrowser != XPLM_NO_PLUGIN_ID) {
        XPLMSendMessageToPlugin(mSecondBrowser, MSG_ADD_DATAREF, parameter);
    }
}

int XPlaneDataPublisher::read_int(void* reference)
{
    if (reference == nullptr) {
        return 0;
    }
    const int_data_t& record = *static_cast<int_data_t*>(reference);
    // A record without a getter reads as 0.
    return record.getter ? record.getter() : 0;
}

void XPlaneDataPublisher::write_int(void* reference, int value)
{
    // Null here is the write reference of a value published without a setter.
    if (reference == nullptr) {
        return;
    }
    const int_data_t& record = *static_cast<int_data_t*>(reference);
    if (record.setter) {
        record.setter(value);
    }
}

float XPlaneDataPublisher::read_float(void* reference)
{
    if (reference == nullptr) {
        return 0.0f;
    }
    const float_data_t& record = *static_cast<float_data_t*>(reference);
    return record.getter ? record.getter() : 0.0f;
}

void XPlaneDataPublisher::write_float(void* reference, float value)
{
    // A NaN or infinity from another plug-in would spread through the simulation.
    if (reference == nullptr || !std::isfinite(value)) {
        return;
    }
    const float_data_t& record = *static_cast<float_data_t*>(reference);
    if (record.setter) {
        record.setter(value);
    }
}

int XPlaneDataPublisher::read_int_array(void* reference, int* values, int offset, int max)
{
    // The template arguments tie the host's accessor to the record type that publish_int_array
    // registered; a different type would misread the pointer.
    return read_array<int, int_array_data_t>(reference, values, offset, max);
}

int XPlaneDataPublisher::read_float_array(void* reference, float* values, int offset, int max)
{
    return read_array<float, float_array_data_t>(reference, values, offset, max);
}

// Accepted and without effect: no publisher of arrays takes writes.
void XPlaneDataPublisher::write_int_array(void*, int*, int, int) {}

void XPlaneDataPublisher::write_float_array(void*, float*, int, int) {}

} // namespace ZYR
