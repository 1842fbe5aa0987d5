#include <cstdlib>

// No sound card on the test machines: OpenAL mixes into its null back end. Set before
// the library reads its configuration, at its first use.
namespace {

const bool mAirframeNullBackend = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return true;
}();

} // namespace
