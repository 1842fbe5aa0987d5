// Datarefs: the host's own table and the accessors plug-ins publish.
#include "State.h"

#include <algorithm>
#include <cstring>

using namespace zyr_standin;

namespace {

// Handles are the table's objects; a handle the table never gave reads as NULL.
DataRef* live(XPLMDataRef ref)
{
    if (ref == nullptr || state().dataref_handles.count(ref) == 0) {
        return nullptr;
    }
    DataRef* d = static_cast<DataRef*>(ref);
    return d->active ? d : nullptr;
}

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

template <typename T>
void write_elements(std::vector<T>& values, const T* in, int offset, int count)
{
    if (in == nullptr || offset < 0 || count <= 0 || offset >= static_cast<int>(values.size())) {
        return;
    }
    int n = std::min(count, static_cast<int>(values.size()) - offset);
    std::copy(in, in + n, values.begin() + offset);
}

bool host_writable(const DataRef* d, XPLMDataTypeID type)
{
    return d != nullptr && !d->accessor && d->writable && (d->types & type) != 0;
}

} // namespace

namespace zyr_standin {

DataRef* find_active_dataref(const std::string& name)
{
    auto it = state().datarefs.find(name);
    if (it == state().datarefs.end() || !it->second->active) {
        return nullptr;
    }
    return it->second.get();
}

} // namespace zyr_standin

XPLMDataRef XPLMFindDataRef(const char* inDataRefName)
{
    if (inDataRefName == nullptr) {
        return nullptr;
    }
    return find_active_dataref(inDataRefName);
}

namespace {

// One shape for every typed read and write: a plug-in's accessor when the dataref
// has one, the host's value of that type otherwise.
template <typename T, typename Reader>
T read_scalar(XPLMDataRef ref, Reader DataRef::*reader, T DataRef::*value, XPLMDataTypeID type)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        return T{};
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->*reader ? (d->*reader)(d->read_ref) : T{};
    }
    return (d->types & type) ? d->*value : T{};
}

template <typename T, typename Writer>
void write_scalar(XPLMDataRef ref, Writer DataRef::*writer, T DataRef::*value, XPLMDataTypeID type, T v)
{
    DataRef* d = live(ref);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->*writer) {
            (d->*writer)(d->write_ref, v);
        }
    } else if (host_writable(d, type)) {
        d->*value = v;
    }
}

template <typename T, typename Out, typename Reader>
int read_array(XPLMDataRef ref, Reader DataRef::*reader, std::vector<T> DataRef::*values, XPLMDataTypeID type, Out* out,
               int offset, int max)
{
    DataRef* d = live(ref);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->*reader ? (d->*reader)(d->read_ref, out, offset, max) : 0;
    }
    return (d->types & type) ? read_elements(d->*values, static_cast<T*>(out), offset, max) : 0;
}

template <typename T, typename In, typename Writer>
void write_array(XPLMDataRef ref, Writer DataRef::*writer, std::vector<T> DataRef::*values, XPLMDataTypeID type, In* in,
                 int offset, int count)
{
    DataRef* d = live(ref);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->*writer) {
            (d->*writer)(d->write_ref, in, offset, count);
        }
    } else if (host_writable(d, type)) {
        write_elements(d->*values, static_cast<const T*>(in), offset, count);
    }
}

} // namespace

int XPLMGetDatai(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_int, &DataRef::ivalue, xplmType_Int);
}

void XPLMSetDatai(XPLMDataRef inDataRef, int inValue)
{
    write_scalar(inDataRef, &DataRef::write_int, &DataRef::ivalue, xplmType_Int, inValue);
}

float XPLMGetDataf(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_float, &DataRef::fvalue, xplmType_Float);
}

void XPLMSetDataf(XPLMDataRef inDataRef, float inValue)
{
    write_scalar(inDataRef, &DataRef::write_float, &DataRef::fvalue, xplmType_Float, inValue);
}

double XPLMGetDatad(XPLMDataRef inDataRef)
{
    return read_scalar(inDataRef, &DataRef::read_double, &DataRef::dvalue, xplmType_Double);
}

void XPLMSetDatad(XPLMDataRef inDataRef, double inValue)
{
    write_scalar(inDataRef, &DataRef::write_double, &DataRef::dvalue, xplmType_Double, inValue);
}

int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax)
{
    return read_array(inDataRef, &DataRef::read_int_array, &DataRef::ivalues, xplmType_IntArray, outValues, inOffset,
                      inMax);
}

void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inoffset, int inCount)
{
    write_array(inDataRef, &DataRef::write_int_array, &DataRef::ivalues, xplmType_IntArray, inValues, inoffset,
                inCount);
}

int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax)
{
    return read_array(inDataRef, &DataRef::read_float_array, &DataRef::fvalues, xplmType_FloatArray, outValues,
                      inOffset, inMax);
}

void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inoffset, int inCount)
{
    write_array(inDataRef, &DataRef::write_float_array, &DataRef::fvalues, xplmType_FloatArray, inValues, inoffset,
                inCount);
}

int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes)
{
    return read_array(inDataRef, &DataRef::read_data, &DataRef::bytes, xplmType_Data, outValue, inOffset, inMaxBytes);
}

void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength)
{
    write_array(inDataRef, &DataRef::write_data, &DataRef::bytes, xplmType_Data, inValue, inOffset, inLength);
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
    auto& slot = state().datarefs[inDataName];
    if (slot && slot->active) {
        append_log(std::string("stand-in: XPLMRegisterDataAccessor: ") + inDataName + " already exists\n");
        return nullptr;
    }
    if (!slot) {
        slot = std::make_unique<DataRef>();
        state().dataref_handles.insert(slot.get());
    }
    // A name published again keeps its old handle, as handles stay valid for the host's life.
    DataRef& d = *slot;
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
    DataRef* d = live(inDataRef);
    if (d == nullptr || !d->accessor) {
        return;
    }
    std::string name = d->name;
    *d = DataRef{};
    d->name = name;
    d->accessor = true;
    d->active = false;
}
