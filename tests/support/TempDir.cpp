/*
 * Creates a uniquely named folder for a test on construction and deletes it with its contents on
 * destruction, ignoring errors there.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace ZYRTest {

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/zyr-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated buffer.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    mPath = buffer.data();
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Let the removal into folders a test made unreadable.
    for (auto it = std::filesystem::recursive_directory_iterator(mPath, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // The rights are added before the iterator advances, since advancing is what opens this
        // folder.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    }
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace ZYRTest
