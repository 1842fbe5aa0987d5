#pragma once
#include <cstddef>

namespace ZYR {

namespace Helpers {

// Clock and hour texts.
double curtime();
// Local time of day as "hh:mm:ss"; out holds at least 9 characters.
void scurtime(char* out);
// "%.0fh %02.0fm"; writes at most size - 1 characters and returns the length of the full text.
int float_to_hm(float hours, char* out, std::size_t size);

} // namespace Helpers

} // namespace ZYR
