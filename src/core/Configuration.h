#pragma once

#include "core/IActivated.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// A self-contained group of parts switched on and off, saved, visited and updated as one.
class Configuration : public IActivated, public IStateful, public ISystemVisitable, public IUpdate
{
public:
    explicit Configuration(ISimAdapter& adapter);
    ~Configuration() override;

    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    virtual const char* get_name() const = 0;

protected:
    ISimAdapter& get_adapter() const;

private:
    ISimAdapter& m_adapter;
};

} // namespace ZYR
