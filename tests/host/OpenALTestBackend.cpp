#include <cstdlib>

// The machines that run the tests have no sound card: OpenAL plays into its null
// backend. Set before the library reads its configuration on first use.
namespace {

const bool mNullBackend = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return true;
}();

} // namespace
