#pragma once

#include "core/IActivated.h"
#include "core/IStateful.h"
#include "core/ISystemVisitable.h"
#include "core/IUpdate.h"

namespace ZYR {

class IDataProvider;
class IDataReceiver;
class ISimAdapter;
class ISystemVisitor;

// A self-contained group of parts switched on and off, saved, visited and updated as one.
class Configuration : public IActivated, public IStateful, public ISystemVisitable, public IUpdate
{
public:
    explicit Configuration(ISimAdapter& adapter);
    ~Configuration() override;

    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    virtual const char* get_name() const = 0;
    // Declared again so that they follow get_name in this class's own table.
    void save_state(IDataReceiver& receiver) const override = 0;
    void load_state(const IDataProvider& provider) override = 0;
    void accept(ISystemVisitor& visitor) override = 0;
    void update(float dt) override = 0;

protected:
    ISimAdapter& get_adapter() const;

private:
    ISimAdapter& m_adapter;
};

} // namespace ZYR
