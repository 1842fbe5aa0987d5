/*
 * Keeps a record of the caller's functions and a host registration for each published value. The
 * publish methods add one of each, the static accessors find the record through the reference
 * pointer, and unpublish_data removes everything. A record has to outlive its registration, so the
 * records are owned here through pointers and the class cannot be copied.
 */
#pragma once
#include <XPLMDataAccess.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/IDataPublisher.h"

namespace ZYR {

// Turns each publication into a host dataref whose accessors call the caller's
// functions, and tells the dataref browsers of every name while the hidden
// setting publish_drefs is on. Main thread only.
class XPlaneDataPublisher : public IDataPublisher
{
public:
    static constexpr const char* FIRST_BROWSER_SIGNATURE = "xplanesdk.examples.DataRefEditor";
    static constexpr const char* SECOND_BROWSER_SIGNATURE = "org.datarefbrowser.browser";
    // The browsers' message with a dataref name as parameter.
    static constexpr int MSG_ADD_DATAREF = 0x01000000;

    // Either function may be empty: without a getter the value reads as 0, and without a setter
    // the dataref is registered as read-only.
    struct int_data_t {
        std::function<int()> getter;
        std::function<void(int)> setter;
    };
    struct float_data_t {
        std::function<float()> getter;
        std::function<void(float)> setter;
    };
    struct int_array_data_t {
        // Number of elements; zero or less is treated as an empty array.
        int size;
        std::function<void(IDataPublisherArray<int>&)> reader;
        std::function<void(IDataPublisherArray<int>&)> writer;
    };
    struct float_array_data_t {
        int size;
        std::function<void(IDataPublisherArray<float>&)> reader;
        std::function<void(IDataPublisherArray<float>&)> writer;
    };

    XPlaneDataPublisher();
    ~XPlaneDataPublisher() override;
    XPlaneDataPublisher(const XPlaneDataPublisher&) = delete;
    XPlaneDataPublisher& operator=(const XPlaneDataPublisher&) = delete;

    void publish_int(const char* name, std::function<int()> getter, std::function<void(int)> setter) override;
    void publish_int_array(const char* name, int size, std::function<void(IDataPublisherArray<int>&)> reader,
                           std::function<void(IDataPublisherArray<int>&)> writer) override;
    void publish_float(const char* name, std::function<float()> getter, std::function<void(float)> setter) override;
    void publish_float_array(const char* name, int size, std::function<void(IDataPublisherArray<float>&)> reader,
                             std::function<void(IDataPublisherArray<float>&)> writer) override;
    // Also run by the destructor; it may be called repeatedly.
    void unpublish_data() override;

    // The host's accessors; the reference value is the record.
    static int read_int(void* reference);
    static void write_int(void* reference, int value);
    static float read_float(void* reference);
    static void write_float(void* reference, float value);
    // Returns the array's length when values is null, otherwise the number of elements in the
    // clamped range, 0 if the range lies outside the array.
    static int read_int_array(void* reference, int* values, int offset, int max);
    static int read_float_array(void* reference, float* values, int offset, int max);
    static void write_int_array(void* reference, int* values, int offset, int count);
    static void write_float_array(void* reference, float* values, int offset, int count);

private:
    void announce(const char* name) const;

    // Plug-in ids of the browsers, XPLM_NO_PLUGIN_ID for one that was not found.
    int mFirstBrowser;
    int mSecondBrowser;
    // One handle for each publication, whatever its type.
    std::vector<XPLMDataRef> mRegistrations;
    // Held by pointer because the host keeps the records' addresses while the vectors grow.
    std::vector<std::unique_ptr<int_data_t>> mInts;
    std::vector<std::unique_ptr<int_array_data_t>> mIntArrays;
    std::vector<std::unique_ptr<float_data_t>> mFloats;
    std::vector<std::unique_ptr<float_array_data_t>> mFloatArrays;
};

} // namespace ZYR
