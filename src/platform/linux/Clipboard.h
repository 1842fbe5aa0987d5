#pragma once
#include <string>

namespace ZYR {

// The desktop clipboard of the Linux build, over a display connection of our
// own for every call, never the host's.
class Clipboard
{
public:
    // How long get_text waits for the clipboard owner's answer.
    static constexpr int ANSWER_TIMEOUT_MS = 500;

    // The clipboard's text up to its first NUL byte; empty when there is no
    // display, no owner, no text or no answer in time (logged).
    static std::string get_text();
    // Hands the text to the xclip tool, started without a shell; a missing or
    // failing tool is logged.
    static void set_text(const std::string& text);
    // The tool set_text runs, searched for on the PATH.
    static const char* mCopyTool;
};

} // namespace ZYR
