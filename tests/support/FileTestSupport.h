#pragma once
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

inline bool is_fifo(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Runs work on a thread of its own, then writes out what it logged; false when it
// has not returned within 30 s. Work blocked on the FIFO at fifo is then let go by
// opening and closing the FIFO's other end, so that a failing test ends.
bool returns_in_time(const std::function<void()>& work, const std::string& fifo);

} // namespace ZYRTest
