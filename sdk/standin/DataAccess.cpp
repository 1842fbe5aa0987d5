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

}  // namespace

namespace zyr_standin {

DataRef* find_active_dataref(const std::string& name)
{
    auto it = state().datarefs.find(name);
    if (it == state().datarefs.end() || !it->second->active) {
        return nullptr;
    }
    return it->second.get();
}

}  // namespace zyr_standin

XPLMDataRef XPLMFindDataRef(const char* inDataRefName)
{
    if (inDataRefName == nullptr) {
        return nullptr;
    }
    return find_active_dataref(inDataRefName);
}

int XPLMGetDatai(XPLMDataRef inDataRef)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_int ? d->read_int(d->read_ref) : 0;
    }
    return (d->types & xplmType_Int) ? d->ivalue : 0;
}

void XPLMSetDatai(XPLMDataRef inDataRef, int inValue)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_int) {
            d->write_int(d->write_ref, inValue);
        }
    } else if (host_writable(d, xplmType_Int)) {
        d->ivalue = inValue;
    }
}

float XPLMGetDataf(XPLMDataRef inDataRef)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0.0f;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_float ? d->read_float(d->read_ref) : 0.0f;
    }
    return (d->types & xplmType_Float) ? d->fvalue : 0.0f;
}

void XPLMSetDataf(XPLMDataRef inDataRef, float inValue)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_float) {
            d->write_float(d->write_ref, inValue);
        }
    } else if (host_writable(d, xplmType_Float)) {
        d->fvalue = inValue;
    }
}

double XPLMGetDatad(XPLMDataRef inDataRef)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0.0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_double ? d->read_double(d->read_ref) : 0.0;
    }
    return (d->types & xplmType_Double) ? d->dvalue : 0.0;
}

void XPLMSetDatad(XPLMDataRef inDataRef, double inValue)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_double) {
            d->write_double(d->write_ref, inValue);
        }
    } else if (host_writable(d, xplmType_Double)) {
        d->dvalue = inValue;
    }
}

int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_int_array ? d->read_int_array(d->read_ref, outValues, inOffset, inMax) : 0;
    }
    return (d->types & xplmType_IntArray) ? read_elements(d->ivalues, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inoffset, int inCount)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_int_array) {
            d->write_int_array(d->write_ref, inValues, inoffset, inCount);
        }
    } else if (host_writable(d, xplmType_IntArray)) {
        write_elements(d->ivalues, inValues, inoffset, inCount);
    }
}

int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_float_array ? d->read_float_array(d->read_ref, outValues, inOffset, inMax) : 0;
    }
    return (d->types & xplmType_FloatArray) ? read_elements(d->fvalues, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inoffset, int inCount)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_float_array) {
            d->write_float_array(d->write_ref, inValues, inoffset, inCount);
        }
    } else if (host_writable(d, xplmType_FloatArray)) {
        write_elements(d->fvalues, inValues, inoffset, inCount);
    }
}

int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes)
{
    DataRef* d = live(inDataRef);
    if (d == nullptr) {
        return 0;
    }
    if (d->accessor) {
        PluginScope scope(d->owner);
        return d->read_data ? d->read_data(d->read_ref, outValue, inOffset, inMaxBytes) : 0;
    }
    if (!(d->types & xplmType_Data)) {
        return 0;
    }
    return read_elements(d->bytes, static_cast<uint8_t*>(outValue), inOffset, inMaxBytes);
}

void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength)
{
    DataRef* d = live(inDataRef);
    if (d != nullptr && d->accessor) {
        PluginScope scope(d->owner);
        if (d->write_data) {
            d->write_data(d->write_ref, inValue, inOffset, inLength);
        }
    } else if (host_writable(d, xplmType_Data)) {
        write_elements(d->bytes, static_cast<const uint8_t*>(inValue), inOffset, inLength);
    }
}

XPLMDataRef XPLMRegisterDataAccessor(const char* inDataName, XPLMDataTypeID inDataType, int inIsWritable,
                                     XPLMGetDatai_f inReadInt, XPLMSetDatai_f inWriteInt,
                                     XPLMGetDataf_f inReadFloat, XPLMSetDataf_f inWriteFloat,
                                     XPLMGetDatad_f inReadDouble, XPLMSetDatad_f inWriteDouble,
                                     XPLMGetDatavi_f inReadIntArray, XPLMSetDatavi_f inWriteIntArray,
                                     XPLMGetDatavf_f inReadFloatArray, XPLMSetDatavf_f inWriteFloatArray,
                                     XPLMGetDatab_f inReadData, XPLMSetDatab_f inWriteData, void* inReadRefcon,
                                     void* inWriteRefcon)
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
