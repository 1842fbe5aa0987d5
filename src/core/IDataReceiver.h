/*
 * Lets an object such as GeneralSettings hand over its state as typed values under text keys,
 * without knowing what store takes them.
 */
#pragma once

namespace ZYR {

// Typed writing of the key/value store.
class IDataReceiver
{
public:
    virtual void set_int(const char* key, int value) = 0;
    virtual void set_float(const char* key, float value) = 0;
    virtual void set_double(const char* key, double value) = 0;
    virtual void set_bool(const char* key, bool value) = 0;
    virtual void set_string(const char* key, const char* value) = 0;
    virtual ~IDataReceiver() = default;
};

} // namespace ZYR
