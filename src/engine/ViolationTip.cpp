/*
 * Keeps the time of the latest violation and the tip's text for derived classes, and offers the
 * text for a limited time. Marking again restarts that time.
 */
#include "engine/ViolationTip.h"

#include <algorithm>
#include <cstring>

#include "host/ISimAdapter.h"

namespace ZYR {

ViolationTip::ViolationTip(const ISimAdapter& adapter)
    : mAdapter(adapter)
{
}

ViolationTip::~ViolationTip() = default;

const ISimAdapter& ViolationTip::get_adapter() const
{
    return mAdapter;
}

void ViolationTip::mark_violation()
{
    mLastViolationTime = mAdapter.get_elapsed_time();
}

void ViolationTip::clear_violation()
{
    mLastViolationTime = -1.0;
}

void ViolationTip::set_text(std::string text)
{
    mText = std::move(text);
}

double ViolationTip::get_last_violation_time() const
{
    return mLastViolationTime;
}

int ViolationTip::get_message(char* buffer) const
{
    // A violation at 100 s is shown until just before 120 s. The first test is needed early in a
    // session: at 5 s the window reaches back to -15, which would let the -1 marker through.
    if (!(mLastViolationTime > -1.0) || !(mLastViolationTime > mAdapter.get_elapsed_time() - 20.0)) {
        return 0;
    }
    // Longer text is cut to leave room for the terminator.
    const std::size_t length = std::min<std::size_t>(mText.size(), BUFFER_SIZE - 1);
    std::memcpy(buffer, mText.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int ViolationTip::get_message_type() const
{
    return 3;
}

} // namespace ZYR
