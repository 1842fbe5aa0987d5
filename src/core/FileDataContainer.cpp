#include "core/FileDataContainer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "core/CLocaleScope.h"
#include "core/Log.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

std::string folder_of(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void log_save_failure(const char* path, const char* step, int error)
{
    Log::log() << "Cannot save " << path << ": " << step << " failed (" << std::strerror(error) << ")\n";
}

} // namespace

FileDataContainer::FileDataContainer() = default;

FileDataContainer::~FileDataContainer() = default;

void FileDataContainer::add_comment(const char* text)
{
    std::string& comments = mComments[size()];
    comments += '#';
    comments += text == nullptr ? "" : text;
    comments += '\n';
}

std::string FileDataContainer::header_line()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[64];
    const CLocaleScope c_locale;
    const std::size_t length = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y\n", &local);
    return std::string("# File saved on ") + std::string(text, length);
}

bool FileDataContainer::save(const char* path) const
{
    std::string content = header_line();
    std::size_t position = 0;
    for (const auto& item : items()) {
        const auto comment = mComments.find(position++);
        if (comment != mComments.end()) {
            content += comment->second;
        }
        content += item->key;
        content += '=';
        content += item->value;
        content += '\n';
    }
    return write_file(path, content);
}

bool FileDataContainer::write_file(const char* path, const std::string& content)
{
    if (path == nullptr || path[0] == '\0') {
        Log::log() << "Cannot save a file without a path\n";
        return false;
    }
    std::string temp_name = std::string(path) + ".tmpXXXXXX";
    const int fd = ::mkstemp(&temp_name[0]);
    if (fd < 0) {
        log_save_failure(path, "creating a temporary file", errno);
        return false;
    }
    const char* step = nullptr;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        step = "setting its permissions";
    } else if (!write_all(fd, content)) {
        step = "writing";
    } else if (::fsync(fd) != 0) {
        step = "flushing to disk";
    }
    int error = errno;
    if (::close(fd) != 0 && step == nullptr) {
        step = "closing";
        error = errno;
    }
    if (step == nullptr && std::rename(temp_name.c_str(), path) != 0) {
        step = "replacing the old file";
        error = errno;
    }
    if (step != nullptr) {
        ::unlink(temp_name.c_str());
        log_save_failure(path, step, error);
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int folder = ::open(folder_of(path).c_str(), O_RDONLY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool FileDataContainer::read_file(const char* path, std::string& content)
{
    content.clear();
    if (path == nullptr) {
        return false;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Log::log() << "Cannot read " << path << "\n";
        content.clear();
        return false;
    }
    return true;
}

std::vector<std::string> FileDataContainer::split_lines(const std::string& content)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < content.size()) {
        std::string::size_type end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

FileDataContainer::LineKind FileDataContainer::add_line(const std::string& line, bool zero_nan)
{
    if (line.empty() || line[0] == '#') {
        return LineKind::ignored;
    }
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos || line.find('\0') != std::string::npos) {
        return LineKind::unreadable;
    }
    auto data = std::make_unique<Data>();
    data->key = line.substr(0, equals);
    data->value = line.substr(equals + 1);
    if (zero_nan && (data->value == "nan" || data->value == "-nan")) {
        data->value = "0";
    }
    push_data(std::move(data));
    return LineKind::item;
}

void FileDataContainer::log_unreadable(const char* path, int count)
{
    if (count > 0) {
        Log::log() << "Skipped " << count << " unreadable line(s) of " << path << "\n";
    }
}

bool FileDataContainer::load(const char* path)
{
    clear_list();
    std::string content;
    if (!read_file(path, content)) {
        return false;
    }
    int unreadable = 0;
    for (std::string& line : split_lines(content)) {
        if (add_line(Helpers::trim(line), true) == LineKind::unreadable) {
            ++unreadable;
        }
    }
    log_unreadable(path, unreadable);
    return true;
}

} // namespace ZYR
