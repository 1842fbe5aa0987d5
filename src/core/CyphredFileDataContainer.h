#pragma once
#include <string>

#include "core/FileDataContainer.h"

namespace ZYR {

// The key/value file with its item lines scrambled character by character:
// the plain line "2", the plain header, then one scrambled line per item.
// Only the characters from the blank to "z" come back unchanged.
class CyphredFileDataContainer : public FileDataContainer
{
public:
    explicit CyphredFileDataContainer(const char* key);
    ~CyphredFileDataContainer() override;

    bool save(const char* path) const override;
    bool load(const char* path) override;

    // One line (without its line feed) in the format of the given version.
    static std::string scramble(const std::string& line, const std::string& key);
    static std::string unscramble(const std::string& line, const std::string& key, int version);

protected:
    void add_items(const std::string& content, const char* path) override;
    std::unique_ptr<FileDataContainer> empty_reader() const override;

private:
    std::string mKey;
};

} // namespace ZYR
