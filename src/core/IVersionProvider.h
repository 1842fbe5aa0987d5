/*
 * Hands out a version as C text through a read-only query.
 */
#pragma once

namespace ZYR {

class IVersionProvider
{
public:
    virtual const char* get_version() const = 0;
    virtual ~IVersionProvider() = default;
};

} // namespace ZYR
