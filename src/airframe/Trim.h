#pragma once

#include "core/system/System.h"
#include "host/DataId.h"

namespace ZYR {

// A trim whose host position is kept from one flight to the next.
class Trim : public System
{
public:
    Trim(ISimAdapter& adapter, const char* id, const char* name, DataId host_trim);
    ~Trim() override;

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    bool is_running() const override;

protected:
    DataId get_host_trim() const { return mHostTrim; }

private:
    std::string key() const;

    DataId mHostTrim;
};

} // namespace ZYR
