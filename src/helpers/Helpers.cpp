/*
 * Holds small helpers for units, air and oil physics, numbers, clock times, text and files, which
 * keep no state between calls. Texts bound for a caller's buffer are built by format and then cut
 * to size by copy_text. create_directory leans on string_split, whose parts are heap arrays that
 * stay with the vector until clear_string_split frees them. The encode and decode pairs run one
 * substitution over the same two tables with the roles swapped. The file helpers report failure
 * through their return value, and only create_directory also logs.
 */
#include "helpers/Helpers.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "core/Log.h"

namespace ZYR {

float Helpers::inhg_to_hpa(float inhg) { return inhg * 33.863754f; }
// 60 rpm is one turn a second: 60 / 60 * 2 * 3.14159 gives 6.283 rad/s.
float Helpers::rpm_to_rads(float rpm) { return static_cast<float>(static_cast<double>(rpm / 60.0f * 2.0f) * 3.14159265359); }
float Helpers::rads_to_rpm(float rads) { return static_cast<float>(static_cast<double>(rads) / 6.28318530718 * 60.0); }
float Helpers::degc_to_degf(float degc) { return degc * 1.8f + 32.0f; }
double Helpers::double_degc_to_degf(double degc) { return degc * static_cast<double>(1.8f) + 32.0; }
float Helpers::degf_to_degc(float degf) { return (degf - 32.0f) * 5.0f / 9.0f; }
float Helpers::rad_to_deg(float rad) { return rad * 57.29578f; }
float Helpers::deg_to_rad(float deg) { return deg / 57.29578f; }
float Helpers::m_to_inches(float m) { return m * 39.37008f; }
float Helpers::inches_to_m(float inches) { return inches / 39.37008f; }
float Helpers::lbs_to_kg(float lbs) { return lbs * 0.45359236f; }
float Helpers::kg_to_lbs(float kg) { return kg / 0.45359236f; }
// Shares the rounded 3.78 with lt_to_usg, so a round trip comes back to the start within float
// rounding; changing one factor alone would make the pair drift.
float Helpers::usg_to_lt(float usg) { return static_cast<float>(static_cast<double>(usg) * 3.78); }
float Helpers::lt_to_usg(float lt) { return static_cast<float>(static_cast<double>(lt) / 3.78); }
float Helpers::impgal_to_usg(float impgal) { return static_cast<float>(static_cast<double>(impgal) * 1.20095); }
// Divides by pounds per kilogram and by seconds per hour: 7941.6 pph gives 1 kg/s. The 2.206 here
// is coarser than the factor in lbs_to_kg, so mixing the two paths gives slightly different
// masses.
float Helpers::pph_to_kgs(float pph) { return static_cast<float>(static_cast<double>(pph) / 2.206 / 3600.0); }
float Helpers::kgs_to_pph(float kgs) { return static_cast<float>(static_cast<double>(kgs * 3600.0f) * 2.206); }
float Helpers::lbsft_to_nm(float lbsft) { return static_cast<float>(static_cast<double>(lbsft) * 1.35582); }
float Helpers::ms_to_kts(float ms) { return static_cast<float>(static_cast<double>(ms) * 1.94384); }
float Helpers::watts_to_hp(float watts) { return watts / 745.6999f; }
float Helpers::hp_to_watts(float hp) { return hp * 745.6999f; }
float Helpers::ft_to_m(float ft) { return ft * 0.3048f; }
float Helpers::m_to_ft(float m) { return m / 0.3048f; }

// The difference of a and b is scaled by the Stefan-Boltzmann constant and by c. No power is taken
// here: a and b enter just as they are passed.
float Helpers::heat_equation(float a, float b, float c) { return (a - b) * 5.670373e-8f * c; }

// Ideal gas law for dry air, with hPa turned into Pa and Celsius into kelvin. 15 degrees and
// 1013.25 hPa give 101325 / (288.15 * 287.05), about 1.225 kg per cubic metre. The temperature
// must stay above -273.15, where the divisor reaches zero.
float Helpers::air_density_kgm3(float temperature_degc, float pressure_hpa)
{
    return pressure_hpa * 100.0f / ((temperature_degc + 273.15f) * 287.05f);
}

// The divisor is close to sea-level density, so 15 degrees and 1013.25 hPa give just under 1,
// about 0.9998.
float Helpers::air_density_ratio(float temperature_degc, float pressure_hpa)
{
    return air_density_kgm3(temperature_degc, pressure_hpa) / 1.2253f;
}

// Molar form of the gas law: 28.8 g per mole, then grams to kilograms. 15 degrees and 1013.25 hPa
// give about 0.001234 kg per litre. The constants differ from those of air_density_kgm3, so this
// is about 0.7 percent more than a thousandth of that result.
float Helpers::air_density_kglt(float temperature_degc, float pressure_hpa)
{
    return pressure_hpa / 1000.0f * 28.8f / ((temperature_degc + 273.15f) * 0.0821f) / 1000.0f;
}

// Fits the Walther line, log10(log10(nu + 0.7)) = base - m * log10(T), through two known points
// and reads it at the wanted temperature. The two reference temperatures must differ, or the slope
// divides by zero. At temperature_b_degc the result is viscosity_b_cst again, within rounding.
float Helpers::kinematic_viscosity(float temperature_degc, float temperature_a_degc, float viscosity_a_cst,
    float temperature_b_degc, float viscosity_b_cst)
{
    const double offset = static_cast<double>(0.7f);
    // The double logarithm needs nu + 0.7 above 1, so both reference viscosities must be above 0.3
    // cSt.
    auto w = [offset](double nu) { return std::log10(std::log10(nu + offset)); };
    const double t = static_cast<double>(temperature_degc) + 273.15;
    const double ta = static_cast<double>(temperature_a_degc) + 273.15;
    const double tb = static_cast<double>(temperature_b_degc) + 273.15;
    const double wb = w(viscosity_b_cst);
    const float m = static_cast<float>((wb - w(viscosity_a_cst)) / (std::log10(ta) - std::log10(tb)));
    const float base = static_cast<float>(wb + static_cast<double>(m) * std::log10(tb));
    // Undoes w: two powers of ten for the two logarithms, then the offset is taken off again.
    const double result = std::pow(10.0, std::pow(10.0, static_cast<double>(base) - static_cast<double>(m) * std::log10(t))) - offset;
    return static_cast<float>(result);
}

// The lower bound is tested first, so with min above max a value below min still gives min. A NaN
// fails both tests and is returned unchanged.
float Helpers::limit_between(float value, float min, float max)
{
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

// Moves x upward by a share of its magnitude, whatever its sign: 10 with 0.1 gives 11, and -10
// gives -9. A plain x * (1 + ratio) would send -10 down to -11.
float Helpers::raise(float x, float ratio) { return x + std::fabs(x) * ratio; }

// From 0.015625 upward neighbouring floats lie more than 1e-9 apart, so there this form accepts
// identical values only. Pass a tolerance for computed values.
bool Helpers::float_eq(float a, float b) { return float_eq(a, b, 1e-9f); }

bool Helpers::float_eq(float a, float b, float tolerance)
{
    const float d = a - b;
    // Written as two negated tests, so a difference of exactly the tolerance is equal, and so is a
    // NaN difference, such as that of two equal infinities.
    return !(d < -tolerance) && !(d > tolerance);
}

bool Helpers::double_eq(double a, double b)
{
    // Doubles near 1 are about 2e-16 apart, so at that size 1e-19 amounts to exact equality.
    const double d = a - b;
    return !(d < -1e-19) && !(d > 1e-19);
}

// Brings an angle into 0 to 360, both ends included: -90 gives 270, 725 gives 5, and 360 stays
// 360. Each pass takes one full turn, so the cost grows with the size of the angle.
float Helpers::fix_angle_deg(float angle_deg)
{
    if (!std::isfinite(angle_deg)) {
        return angle_deg; // would never leave the loops
    }
    while (angle_deg < 0.0f) {
        angle_deg += 360.0f;
    }
    while (angle_deg > 360.0f) {
        angle_deg -= 360.0f;
    }
    return angle_deg;
}

// Elastic ease-out from b to b + c over the duration d: a decaying sine swings around the end
// value. With b = 0, c = 1, d = 1, the time t = 0.15 gives 1 + 2^-1.5, about 1.35, so callers must
// bear values beyond b + c.
float Helpers::elastic(float t, float b, float c, float d)
{
    // Tested before the division, so a zero d with t at zero still returns b.
    if (t <= 0.0f) {
        return b;
    }
    if (t / d >= 1.0f) {
        return b + c;
    }
    const float p = 0.3f * d;
    // A quarter period of shift makes the sine start at -1, where the curve equals b and joins the
    // early return without a jump.
    const float s = p / 4.0f;
    return b + c + c * std::pow(2.0f, -10.0f * t / d) * std::sin((t - s) * 6.28318530718f / p);
}

// Reads the lowest digit in from_base and adds the rest, converted the same way, weighted by
// to_base. from_base must be at least 2 for the recursion to end.
unsigned int Helpers::horner_scheme(unsigned int value, unsigned int from_base, unsigned int to_base)
{
    if (value == 0) {
        return 0;
    }
    return value % from_base + to_base * horner_scheme(value / from_base, from_base, to_base);
}

// 0x25 is 37: 37 % 16 = 5, plus 10 * 2, gives 25. Hex digits above 9 are not refused: 0x1A gives
// 10 + 10 = 20.
unsigned int Helpers::bcd_to_dec(unsigned int bcd) { return horner_scheme(bcd, 16, 10); }
// 25 gives 5 + 16 * 2 = 37, which is 0x25. Each decimal digit takes four bits, so a 32-bit result
// has room for eight digits.
unsigned int Helpers::dec_to_bcd(unsigned int dec) { return horner_scheme(dec, 10, 16); }

namespace {
// The index is the numeric value of OilGrades, so order and count must follow the enum; both name
// lookups rely on it.
const char* const mOilGradeLabels[13] = { "SAE 5", "", "SAE 10", "SAE 10W30", "SAE 10W40", "SAE 20", "SAE 20W50",
    "SAE 30", "SAE 40", "SAE 50", "SAE 60", "SAE 80", "SAE 90" };
}

const char* Helpers::oilgrades_to_string(OilGrades grade)
{
    const int value = static_cast<int>(grade);
    return value >= 0 && value <= 12 ? mOilGradeLabels[value] : "";
}

// Matches the whole label, case and blanks included. Null, empty and unknown texts all give
// SAE_30, so a caller cannot tell a failed lookup from a real SAE 30.
OilGrades Helpers::string_to_oilgrades(const char* text)
{
    if (text != nullptr && text[0] != '\0') {
        for (int i = 0; i <= 12; ++i) {
            if (std::strcmp(text, mOilGradeLabels[i]) == 0) {
                return static_cast<OilGrades>(i);
            }
        }
    }
    return SAE_30;
}

// Gives an index without a slot for SAE_NONE: SAE_5 is 0, SAE_10 (2) becomes 1 and SAE_90 (12)
// becomes 11. SAE_NONE and values outside the enum share 0 with SAE_5.
int Helpers::oilgrades_to_int(OilGrades grade)
{
    const int value = static_cast<int>(grade);
    return value >= 2 && value <= 12 ? value - 1 : 0;
}

// Reverses oilgrades_to_int: 1 gives SAE_10 and 11 gives SAE_90. SAE_NONE does not survive the
// round trip, as its 0 comes back as SAE_5.
OilGrades Helpers::int_to_oilgrades(int index)
{
    if (index == 0) {
        return SAE_5;
    }
    if (index >= 1 && index <= 11) {
        return static_cast<OilGrades>(index + 1);
    }
    return SAE_30;
}

// Seconds since the clock's epoch in whole milliseconds. This is the wall clock, so a change of
// the system time can make it jump, even backwards.
double Helpers::curtime()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms) / 1000.0;
}

// out must hold at least 9 characters, eight for HH:MM:SS and one for the terminator; no size is
// passed to check it.
void Helpers::scurtime(char* out)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    const std::string text = format("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    copy_text(out, 9, text.c_str());
}

int Helpers::float_to_hm(float hours, char* out, std::size_t size)
{
    const float whole = std::floor(hours);
    // Rounded down, so 1.999 hours shows 59 minutes and not 60. 1.75 hours gives "1h 45m".
    const float minutes = std::floor((hours - whole) * 60.0f);
    const std::string text = format("%.0fh %02.0fm", whole, minutes);
    copy_text(out, size, text.c_str());
    // The length of the full text, even when copy_text had to cut it to fit out.
    return static_cast<int>(text.size());
}

// Prints twice: once without a buffer to learn the length, then into a string of that size. An
// empty result or a formatting error leaves the text empty.
std::string Helpers::format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // vsnprintf also writes a terminator; the extra character makes room for it and is dropped
        // afterwards.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

// Fills parts with heap copies of the pieces, skipping empty ones: "a,,b" gives "a" and "b". Old
// parts are deleted first, so the vector must hold only pointers from here, and text must not
// point into one of them.
void Helpers::string_split(const char* text, char delimiter, std::vector<char*>& parts)
{
    clear_string_split(parts);
    if (text == nullptr) {
        return;
    }
    const char* start = text;
    for (const char* p = text;; ++p) {
        // The terminator counts as a delimiter, so the last piece is stored too.
        if (*p == delimiter || *p == '\0') {
            if (p > start) {
                const std::size_t length = static_cast<std::size_t>(p - start);
                char* part = new char[length + 1];
                std::memcpy(part, start, length);
                part[length] = '\0';
                parts.push_back(part);
            }
            if (*p == '\0') {
                break;
            }
            start = p + 1;
        }
    }
}

// Emptying the vector after the deletes leaves no dangling pointers, so a second call does
// nothing.
void Helpers::clear_string_split(std::vector<char*>& parts)
{
    for (char* part : parts) {
        delete[] part;
    }
    parts.clear();
}

namespace {
const char* const mWhiteSpace = " \t\n\v\f\r";
bool is_c_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}

std::string& Helpers::ltrim(std::string& text)
{
    // For an all-blank text the search gives npos, and erasing npos characters empties it.
    text.erase(0, text.find_first_not_of(mWhiteSpace));
    return text;
}

std::string& Helpers::rtrim(std::string& text)
{
    const std::string::size_type last = text.find_last_not_of(mWhiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& Helpers::trim(std::string& text) { return ltrim(rtrim(text)); }

// Shifts the text within its buffer, so the pointer stays the one that was allocated. Unlike the
// std::string form, it keeps vertical tabs and form feeds.
char* Helpers::ltrim(char* text)
{
    std::size_t skip = 0;
    while (text[skip] != '\0' && is_c_blank(text[skip])) {
        ++skip;
    }
    if (skip > 0) {
        // The ranges overlap, hence memmove; the extra 1 brings the terminator along.
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    }
    return text;
}

char* Helpers::rtrim(char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && is_c_blank(text[length - 1])) {
        text[--length] = '\0';
    }
    return text;
}

char* Helpers::trim(char* text) { return ltrim(rtrim(text)); }

std::string Helpers::replace_all(std::string text, const std::string& from, const std::string& to)
{
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    std::string::size_type position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Steps past the inserted text, so replacing "a" by "aa" ends and replacements are not
        // searched again.
        position += to.size();
    }
    return text;
}

void Helpers::tolowercase(std::string& text)
{
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, so bytes above 127 go through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

bool Helpers::contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

bool Helpers::contains_numbers(const char* text) { return std::strpbrk(text, "0123456789") != nullptr; }

// Always terminates a usable buffer. With size 5, "hello" becomes "hell" and the result is false.
// Null text counts as empty and gives true.
bool Helpers::copy_text(char* buffer, std::size_t size, const char* text)
{
    if (buffer == nullptr || size == 0) {
        return false;
    }
    const std::size_t length = text == nullptr ? 0 : std::strlen(text);
    const std::size_t n = length < size ? length : size - 1;
    if (n > 0) {
        std::memcpy(buffer, text, n);
    }
    buffer[n] = '\0';
    return n == length;
}

namespace {

// Each pair holds one set of characters in two orders; files written with
// them can only be read with the same pairs.
const char mNarrowFirst[] = "ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz0123456789-_.,@+!";
const char mNarrowSecond[] = "yTtYFLJCpnDwB_z13@iVmcl9N8+vkAuXf5hgEKedW7M.6HZjo-aUr,sGRbS0O24!xIP";
const wchar_t mWideFirst[] = L"ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz0123456789-_.,@+! \r\n";
const wchar_t mWideSecond[] = L" eph8Y4A!cmX.tK6b\rFkRwnLMBEg5H\nOjT1foVav+2UrxISZPs_7z-0C@G3NdJDylW,i9u";

// Sharing N makes the compiler refuse two tables of different length. Characters outside from stay
// as they are.
template <typename Text, typename Char, std::size_t N>
void substitute(Text& text, const Char (&from)[N], const Char (&to)[N])
{
    for (auto& c : text) {
        // N counts the terminator of the literal, which j + 1 < N leaves out.
        for (std::size_t j = 0; j + 1 < N; ++j) {
            if (c == from[j]) {
                c = to[j];
                // Without this stop, the replacement could match a later entry and be changed
                // again.
                break;
            }
        }
    }
}

} // namespace

void Helpers::encode_string(std::string& text) { substitute(text, mNarrowSecond, mNarrowFirst); }
void Helpers::decode_string(std::string& text) { substitute(text, mNarrowFirst, mNarrowSecond); }
void Helpers::encode_string(std::wstring& text) { substitute(text, mWideSecond, mWideFirst); }
void Helpers::decode_string(std::wstring& text) { substitute(text, mWideFirst, mWideSecond); }

// Answers by opening for reading, so a file that may not be read counts as absent.
bool Helpers::file_exists(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

bool Helpers::directory_exists(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The source is opened first, so a missing one leaves the target untouched. Opening the target
// empties it, so the two must be different files, and a copy that fails midway leaves a partial
// target.
bool Helpers::copy_file(const char* source, const char* target)
{
    std::FILE* in = std::fopen(source, "rb");
    if (in == nullptr) {
        return false;
    }
    std::FILE* out = std::fopen(target, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (std::fwrite(buffer, 1, n, out) != n) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in)) {
        ok = false;
    }
    std::fclose(in);
    // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
    // close.
    if (std::fclose(out) != 0) {
        ok = false;
    }
    return ok;
}

int Helpers::delete_file(const char* path)
{
    struct stat info {};
    // lstat looks at a link itself, so a link whose target is gone is still found and removed.
    if (lstat(path, &info) != 0) {
        return 0; // nothing to remove
    }
    return std::remove(path) == 0 ? 0 : -1;
}

// Creates missing parents by recursion, from the outermost one inward. The split uses only the
// first character of separator while the cut uses its whole length, so it must be one character
// long.
bool Helpers::create_directory(const char* path, const char* separator)
{
    if (path == nullptr || separator == nullptr || separator[0] == '\0') {
        return false;
    }
    std::vector<char*> components;
    string_split(path, separator[0], components);
    if (directory_exists(path)) {
        clear_string_split(components);
        return true;
    }
    // An empty path, or one made only of separators, has no last component to create.
    if (components.empty()) {
        return false;
    }
    const std::size_t path_length = std::strlen(path);
    // For "/a/b/c" the cut is 1 + 1 = 2 of 6 characters, leaving "/a/b". It must be measured
    // before the parts are freed. For a bare "a" the cut exceeds the length and the parent is
    // empty, which counts as ready.
    const std::size_t cut = std::strlen(components.back()) + std::strlen(separator);
    clear_string_split(components);
    const std::string parent(path, cut < path_length ? path_length - cut : 0);
    const bool parent_ready = parent.empty() || directory_exists(parent.c_str())
        || create_directory(parent.c_str(), separator);
    if (!parent_ready) {
        return false;
    }
    const int result = mkdir(path, 0755);
    if (result == 0) {
        return true;
    }
    Log::log() << "Cannot create directory " << path << " - Error " << result << "\n";
    return false;
}

} // namespace ZYR
