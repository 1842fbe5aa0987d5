#pragma once
#include <string>
#include <vector>

#include "core/INoticeBox.h"

namespace ZYR {

// The notice written to the log, until the window toolkit's message box takes its place.
class LoggedNoticeBox : public INoticeBox
{
public:
    LoggedNoticeBox();
    ~LoggedNoticeBox() override;

    void add_line(const std::string& line) override;
    void ok_button(bool show, const char* caption) override;
    // Logs the lines once.
    void show(unsigned width, unsigned height, bool vr) override;

    const std::vector<std::string>& get_lines() const;
    const std::string& get_caption() const;
    bool is_shown() const;

private:
    std::vector<std::string> mLines;
    std::string mCaption = "Understood";
    bool mShown = false;
};

} // namespace ZYR
