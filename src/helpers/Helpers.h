#pragma once
#include <string>
#include <vector>

namespace ZYR {

class ISimAdapter;

// Engine-oil grade, 0 to 12.
enum OilGrades : int {
    SAE_5 = 0,
    SAE_NONE = 1,
    SAE_10 = 2,
    SAE_10W30 = 3,
    SAE_10W40 = 4,
    SAE_20 = 5,
    SAE_20W50 = 6,
    SAE_30 = 7,
    SAE_40 = 8,
    SAE_50 = 9,
    SAE_60 = 10,
    SAE_80 = 11,
    SAE_90 = 12,
};

// Small stateless helpers shared by many parts.
class Helpers {
public:
    Helpers() = delete;

    // Unit conversions.
    static float inhg_to_hpa(float inhg);
    static float rpm_to_rads(float rpm);
    static float rads_to_rpm(float rads);
    static float degc_to_degf(float degc);
    static double double_degc_to_degf(double degc);
    static float degf_to_degc(float degf);
    static float rad_to_deg(float rad);
    static float deg_to_rad(float deg);
    static float m_to_inches(float m);
    static float inches_to_m(float inches);
    static float lbs_to_kg(float lbs);
    static float kg_to_lbs(float kg);
    static float usg_to_lt(float usg);
    static float lt_to_usg(float lt);
    static float impgal_to_usg(float impgal);
    static float pph_to_kgs(float pph);
    static float kgs_to_pph(float kgs);
    static float lbsft_to_nm(float lbsft);
    static float ms_to_kts(float ms);
    static float watts_to_hp(float watts);
    static float hp_to_watts(float hp);
    static float ft_to_m(float ft);
    static float m_to_ft(float m);

    // Physical formulas.
    static float heat_equation(float a, float b, float c);
    static float air_density_kgm3(float temperature_degc, float pressure_hpa);
    static float air_density_ratio(float temperature_degc, float pressure_hpa);
    static float air_density_kglt(float temperature_degc, float pressure_hpa);
    // Walther relation through two reference points; temperatures in degC, viscosities in cSt.
    static float kinematic_viscosity(float temperature_degc, float temperature_a_degc, float viscosity_a_cst,
        float temperature_b_degc, float viscosity_b_cst);

    // Numbers.
    static float limit_between(float value, float min, float max);
    static float raise(float x, float ratio);
    static bool float_eq(float a, float b);
    static bool float_eq(float a, float b, float tolerance);
    static bool double_eq(double a, double b);
    static float fix_angle_deg(float angle_deg);
    static float elastic(float t, float b, float c, float d);
    static unsigned int bcd_to_dec(unsigned int bcd);
    static unsigned int dec_to_bcd(unsigned int dec);

    // Oil grades.
    static const char* oilgrades_to_string(OilGrades grade);
    static OilGrades string_to_oilgrades(const char* text);
    static int oilgrades_to_int(OilGrades grade);
    static OilGrades int_to_oilgrades(int index);

    // Time.
    static double curtime();
    // Local time of day as "hh:mm:ss"; out holds at least 9 characters.
    static void scurtime(char* out);
    // "%.0fh %02.0fm"; writes at most size - 1 characters and returns the length of the full text.
    static int float_to_hm(float hours, char* out, std::size_t size);

    // Strings.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void string_split(const char* text, char delimiter, std::vector<char*>& parts);
    static void clear_string_split(std::vector<char*>& parts);
    static std::string& trim(std::string& text);
    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    static char* trim(char* text);
    static char* ltrim(char* text);
    static char* rtrim(char* text);
    static std::string replace_all(std::string text, const std::string& from, const std::string& to);
    static void tolowercase(std::string& text);
    static bool contains(const char* text, const char* part);
    static bool contains_numbers(const char* text);
    // Copies text into a caller's buffer of size characters, truncating; returns false when it did not fit.
    static bool copy_text(char* buffer, std::size_t size, const char* text);
    // A fixed substitution of letters, digits and a few signs (and, for wide
    // texts, blank and line ends); other characters stay. decode undoes encode.
    static void encode_string(std::string& text);
    static void decode_string(std::string& text);
    static void encode_string(std::wstring& text);
    static void decode_string(std::wstring& text);

    // Files and folders.
    static bool file_exists(const char* path);
    static bool directory_exists(const char* path);
    // False when the source cannot be read or the target cannot be created, written or closed.
    static bool copy_file(const char* source, const char* target);
    // 0 when the file is gone afterwards or was never there; -1 when it could not be removed.
    static int delete_file(const char* path);
    static bool create_directory(const char* path, const char* separator);

    // No engine runs, the aircraft is on the ground and almost still.
    static bool on_ground_safe(const ISimAdapter& adapter);

private:
    static unsigned int horner_scheme(unsigned int value, unsigned int from_base, unsigned int to_base);
};

} // namespace ZYR
