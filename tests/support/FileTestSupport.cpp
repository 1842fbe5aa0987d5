#include "FileTestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "core/Log.h"

namespace ZYRTest {

std::vector<std::string> list_folder(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool returns_in_time(const std::function<void()>& work, const std::string& fifo)
{
    std::future<void> done = std::async(std::launch::async, work);
    const bool in_time = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Each round lets one open or read go on: an open for either end returns once the
    // other end has been opened, and a read ends when it is closed again.
    for (int round = 0; round < 20 && done.wait_for(std::chrono::seconds(0)) != std::future_status::ready; ++round) {
        const int other_end = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        done.wait_for(std::chrono::milliseconds(200));
        if (other_end >= 0) {
            ::close(other_end);
        }
        done.wait_for(std::chrono::milliseconds(200));
    }
    done.get();
    // What the work logged on its thread waits for the main thread.
    ZYR::Log::flush_pending();
    return in_time;
}

} // namespace ZYRTest
