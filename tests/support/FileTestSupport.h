#pragma once
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/ILogger.h"
#include "core/Log.h"

namespace ZYRTest {

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

inline bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

inline unsigned int mode_of(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777u) : 0u;
}

// Names in a folder, sorted; "." and ".." left out.
std::vector<std::string> list_folder(const std::string& path);

// Collects what goes to the log while it lives.
class LogRecorder : public ZYR::ILogger {
public:
    LogRecorder();
    ~LogRecorder() override;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    void log(const char* text) const override { mText += text; }
    const std::string& text() const { return mText; }
    int count(const std::string& part) const;

private:
    mutable std::string mText;
};

} // namespace ZYRTest
