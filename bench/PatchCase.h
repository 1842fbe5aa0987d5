#pragma once
#include <cstdint>
#include <string>

namespace ZYRBench {

// The text of about 1 MB and its copy with one line in a hundred changed, made
// by the same steps as dmp_python.py so that both time the same patch.
struct PatchCase {
    std::wstring old_text;
    std::wstring new_text;
};

inline PatchCase make_patch_case()
{
    static const wchar_t* const words[] = {
        L"throttle", L"mixture",    L"magneto", L"cowl",        L"flap", L"trim", L"aileron",   L"rudder",
        L"battery",  L"alternator", L"primer",  L"carburettor", L"oil",  L"fuel", L"propeller", L"governor"};
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = static_cast<std::uint32_t>((state * 1103515245ull + 12345ull) % 2147483648ull);
        return state >> 8;
    };
    PatchCase c;
    for (int line = 0; c.old_text.size() < 1000000; ++line) {
        std::wstring text = L"P line/" + std::to_wstring(line);
        std::wstring changed = text;
        const bool change = next() % 100 == 0;
        for (int w = 0; w < 4; ++w) {
            const wchar_t* word = words[next() % 16];
            text += L' ';
            text += word;
            changed += L' ';
            changed += (change && w == 2) ? words[next() % 16] : word;
        }
        c.old_text += text + L'\n';
        c.new_text += changed + L'\n';
    }
    return c;
}

} // namespace ZYRBench
