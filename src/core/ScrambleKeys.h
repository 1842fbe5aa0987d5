#pragma once
#include <string>

namespace ZYR {

// The files that are written scrambled, each with its own key.
enum class ScrambleKeyId : int {
    standalone_economy = 0, // its economy file and the aircraft state under it
    fseconomy = 1,          // the same for the online economy service
    installation = 2,       // the package's installation status
};

// The one place the scramble keys are read from. Each key is a setting whose
// default is the built-in word; files written with the defaults read back the
// same. Scrambling only obscures a file: it gives no integrity and no secrecy.
class ScrambleKeys {
public:
    ScrambleKeys() = delete;

    static std::string get_key(ScrambleKeyId id);
    // Accepts only a non-empty word of lower-case ASCII letters; false otherwise.
    static bool set_key(ScrambleKeyId id, const char* key);
    static const char* get_default_key(ScrambleKeyId id);
    static void reset_keys();
};

} // namespace ZYR
