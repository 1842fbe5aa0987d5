#pragma once

#include <string>

#include "core/IMessenger.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;

// A pilot tip shown while, and up to 20 s after, the engine is handled in a way that
// wears it.
class ViolationTip : public IUpdate, public IMessenger
{
public:
    explicit ViolationTip(const ISimAdapter& adapter);
    ~ViolationTip() override;

    int get_message(char* buffer) const override;
    int get_message_type() const override;

    // Host elapsed seconds of the last violation, -1 for none.
    double get_last_violation_time() const;

protected:
    void mark_violation();
    void clear_violation();
    void set_text(std::string text);
    const ISimAdapter& get_adapter() const;

private:
    const ISimAdapter& mAdapter;
    double mLastViolationTime = -1.0;
    std::string mText;
};

} // namespace ZYR
