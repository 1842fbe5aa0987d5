#include "core/CyphredFileDataContainer.h"

#include "core/Log.h"

namespace ZYR {

namespace {

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

// The range the scrambling keeps intact.
bool survives(char c)
{
    return c >= 32 && c <= 122;
}

} // namespace

CyphredFileDataContainer::CyphredFileDataContainer(const char* key)
    : mKey(key == nullptr ? "" : key)
{
}

CyphredFileDataContainer::~CyphredFileDataContainer() = default;

std::string CyphredFileDataContainer::scramble(const std::string& line, const std::string& key)
{
    std::string out(line);
    for (std::string::size_type i = 0; i < out.size(); ++i) {
        if (is_line_end(out[i])) {
            continue;
        }
        int s = static_cast<signed char>(out[i]) + static_cast<signed char>(key[i % key.size()]);
        if (s >= 122) {
            s = 32 + (s - 32) % 91;
        }
        out[i] = static_cast<char>(s & 0xff);
    }
    return out;
}

std::string CyphredFileDataContainer::unscramble(const std::string& line, const std::string& key, int version)
{
    const int wrap = version >= 2 ? 91 : 90;
    std::string out(line);
    for (std::string::size_type i = 0; i < out.size(); ++i) {
        if (is_line_end(out[i])) {
            continue;
        }
        int o = static_cast<signed char>(out[i]) - static_cast<signed char>(key[i % key.size()]);
        while (o <= 31) {
            o += wrap;
        }
        out[i] = static_cast<char>(o & 0xff);
    }
    return out;
}

bool CyphredFileDataContainer::save(const char* path) const
{
    if (mKey.empty()) {
        Log::log() << "Cannot save " << (path == nullptr ? "" : path) << ": no scramble key\n";
        return false;
    }
    std::string content = "2\n" + header_line();
    bool lossy = false;
    for (const auto& item : items()) {
        const std::string line = item->key + "=" + item->value;
        for (char c : line) {
            lossy = lossy || !survives(c);
        }
        content += scramble(line, mKey);
        content += '\n';
    }
    if (lossy) {
        // Never the values themselves: they may hold the economy's aircraft key.
        Log::log() << "Warning: " << (path == nullptr ? "" : path)
                   << " holds characters that its scrambled format cannot keep; they will read back changed\n";
    }
    return write_file(path, content);
}

bool CyphredFileDataContainer::load(const char* path)
{
    clear_list();
    if (mKey.empty()) {
        Log::log() << "Cannot load " << (path == nullptr ? "" : path) << ": no scramble key\n";
        return false;
    }
    return FileDataContainer::load(path);
}

void CyphredFileDataContainer::add_items(const std::string& content, const char* path)
{
    if (mKey.empty()) {
        return;
    }
    int version = 1;
    bool version_seen = false;
    bool header_seen = false;
    int unreadable = 0;
    for (const std::string& raw : split_lines(content)) {
        if (!version_seen && !raw.empty() && raw[0] == '2') {
            version = 2;
            version_seen = true;
            continue;
        }
        const LineKind kind = add_line(unscramble(raw, mKey, version));
        // The header unscrambles to noise; only the lines after it are expected to be items.
        if (kind == LineKind::unreadable && header_seen) {
            ++unreadable;
        }
        header_seen = true;
    }
    if (path != nullptr) {
        log_unreadable(path, unreadable);
    }
}

std::unique_ptr<FileDataContainer> CyphredFileDataContainer::empty_reader() const
{
    return std::make_unique<CyphredFileDataContainer>(mKey.c_str());
}

} // namespace ZYR
