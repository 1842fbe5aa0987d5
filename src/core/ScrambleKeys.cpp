#include "core/ScrambleKeys.h"

#include <map>

namespace ZYR {

namespace {

std::map<ScrambleKeyId, std::string>& mKeys()
{
    static std::map<ScrambleKeyId, std::string> keys;
    return keys;
}

bool is_key_word(const char* key)
{
    if (key == nullptr || key[0] == '\0') {
        return false;
    }
    for (const char* c = key; *c != '\0'; ++c) {
        if (*c < 'a' || *c > 'z') {
            return false;
        }
    }
    return true;
}

} // namespace

const char* ScrambleKeys::get_default_key(ScrambleKeyId id)
{
    switch (id) {
    case ScrambleKeyId::standalone_economy:
        return "brindlemoor";
    case ScrambleKeyId::fseconomy:
        return "quarrytern";
    case ScrambleKeyId::installation:
        return "velloxide";
    }
    return "brindlemoor";
}

std::string ScrambleKeys::get_key(ScrambleKeyId id)
{
    const auto found = mKeys().find(id);
    return found == mKeys().end() ? std::string(get_default_key(id)) : found->second;
}

bool ScrambleKeys::set_key(ScrambleKeyId id, const char* key)
{
    if (!is_key_word(key)) {
        return false;
    }
    mKeys()[id] = key;
    return true;
}

void ScrambleKeys::reset_keys()
{
    mKeys().clear();
}

} // namespace ZYR
