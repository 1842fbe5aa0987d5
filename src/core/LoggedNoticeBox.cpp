#include "core/LoggedNoticeBox.h"

#include "core/Log.h"

namespace ZYR {

LoggedNoticeBox::LoggedNoticeBox() = default;

LoggedNoticeBox::~LoggedNoticeBox() = default;

void LoggedNoticeBox::add_line(const std::string& line)
{
    mLines.push_back(line);
}

void LoggedNoticeBox::ok_button(bool show, const char* caption)
{
    mCaption = show && caption != nullptr ? caption : "";
}

void LoggedNoticeBox::show(unsigned, unsigned, bool)
{
    if (mShown) {
        return;
    }
    mShown = true;
    for (const std::string& line : mLines) {
        Log::log((line + "\n").c_str());
    }
}

const std::vector<std::string>& LoggedNoticeBox::get_lines() const
{
    return mLines;
}

const std::string& LoggedNoticeBox::get_caption() const
{
    return mCaption;
}

bool LoggedNoticeBox::is_shown() const
{
    return mShown;
}

} // namespace ZYR
