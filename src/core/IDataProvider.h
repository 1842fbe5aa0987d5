#pragma once
#include <cstddef>
#include <string>

namespace ZYR {

// Typed reading of an ordered key/value store of text values.
// A missing key reads as 0, false or an empty text.
class IDataProvider
{
public:
    virtual std::size_t size() const = 0;
    virtual int get_int(const char* key) const = 0;
    virtual float get_float(const char* key) const = 0;
    virtual double get_double(const char* key) const = 0;
    virtual bool get_bool(const char* key) const = 0;
    // Copies at most size - 1 characters and always terminates; a missing key gives "".
    virtual void get_string(const char* key, char* buffer, std::size_t size) const = 0;
    // A missing key leaves value unchanged, so callers can pre-load a default.
    virtual void get_string(const char* key, std::string& value) const = 0;
    // Whether the key is there, whatever its value reads as.
    virtual bool has_key(const char* key) const = 0;
    // Whether the key holds a number a part can hold: finite, in float range, and an
    // integer in int range. Number readers ask this before they take a stored value.
    virtual bool has_number(const char* key) const = 0;
    virtual ~IDataProvider() = default;
};

} // namespace ZYR
