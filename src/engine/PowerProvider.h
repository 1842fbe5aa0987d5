#pragma once

#include "core/IUpdate.h"
#include "core/IValueProvider.h"

namespace ZYR {

class ISimAdapter;

// A source of engine power, watts; its update does nothing unless a kind says otherwise.
class PowerProvider : public IUpdate, public IValueProvider
{
public:
    explicit PowerProvider(ISimAdapter& adapter);
    ~PowerProvider() override;

    void update(float dt) override;

protected:
    ISimAdapter& get_adapter() const;

private:
    ISimAdapter& mAdapter;
};

} // namespace ZYR
