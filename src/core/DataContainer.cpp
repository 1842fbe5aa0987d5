#include "core/DataContainer.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/CLocaleScope.h"
#include "core/Log.h"
#include "helpers/Helpers.h"

namespace ZYR {

DataContainer::DataContainer() = default;

DataContainer::~DataContainer() = default;

std::size_t DataContainer::size() const
{
    return mItems.size();
}

namespace {

// A text whose number, as the getters read it, no part can hold: not finite or beyond
// float range, or an integer beyond int range. The getters read the leading number, so a
// tail after it (infx, 1e39x) does not make the text any safer.
bool is_unusable_number(const std::string& text)
{
    const CLocaleScope c_locale;
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start) {
        return false; // no number: reads as 0
    }
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return true;
    }
    // An integer is the whole number the floating-point reading took.
    char* integer_end = nullptr;
    errno = 0;
    const long long integer = std::strtoll(start, &integer_end, 10);
    return integer_end == end &&
        (errno == ERANGE || integer > static_cast<long long>(INT_MAX) || integer < static_cast<long long>(INT_MIN));
}

} // namespace

bool DataContainer::has_key(const char* key) const
{
    return find(key) != nullptr;
}

bool DataContainer::has_number(const char* key) const
{
    return find_number(key) != nullptr;
}

const std::string* DataContainer::find(const char* key) const
{
    if (key == nullptr) {
        return nullptr;
    }
    const auto found = mIndex.find(key);
    return found == mIndex.end() ? nullptr : &found->second->value;
}

const std::string* DataContainer::find_number(const char* key) const
{
    const std::string* value = find(key);
    if (value == nullptr || !is_unusable_number(*value)) {
        return value;
    }
    if (mRefused.insert(key).second) {
        log_refused(key, *value);
    }
    return nullptr;
}

void DataContainer::log_refused(const char* key, const std::string& value)
{
    Log::log() << "State value " << (key != nullptr ? key : "") << " is not a number a part can hold (" << value
               << "), default kept" << std::endl;
}

int DataContainer::get_int(const char* key) const
{
    const std::string* value = find_number(key);
    if (value == nullptr) {
        return 0;
    }
    const CLocaleScope c_locale;
    const long parsed = std::strtol(value->c_str(), nullptr, 10);
    if (parsed > INT_MAX) {
        return INT_MAX;
    }
    if (parsed < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(parsed);
}

float DataContainer::get_float(const char* key) const
{
    const std::string* value = find_number(key);
    if (value == nullptr) {
        return 0.0f;
    }
    const CLocaleScope c_locale;
    return std::strtof(value->c_str(), nullptr);
}

double DataContainer::get_double(const char* key) const
{
    const std::string* value = find_number(key);
    if (value == nullptr) {
        return 0.0;
    }
    const CLocaleScope c_locale;
    return std::strtod(value->c_str(), nullptr);
}

bool DataContainer::get_bool(const char* key) const
{
    const std::string* value = find(key);
    return value != nullptr && *value == "1";
}

void DataContainer::get_string(const char* key, char* buffer, std::size_t size) const
{
    const std::string* value = find(key);
    Helpers::copy_text(buffer, size, value == nullptr ? "" : value->c_str());
}

void DataContainer::get_string(const char* key, std::string& value) const
{
    const std::string* stored = find(key);
    if (stored != nullptr) {
        value = *stored;
    }
}

std::unique_ptr<DataContainer> DataContainer::clone() const
{
    auto copy = std::make_unique<DataContainer>();
    for (const auto& item : mItems) {
        copy->push_data(std::make_unique<Data>(*item));
    }
    return copy;
}

std::string DataContainer::int_text(int value)
{
    const CLocaleScope c_locale;
    return Helpers::format("%d", value);
}

std::string DataContainer::float_text(float value)
{
    const CLocaleScope c_locale;
    return Helpers::format("%f", static_cast<double>(value));
}

std::string DataContainer::double_text(double value)
{
    const CLocaleScope c_locale;
    return Helpers::format("%.10f", value);
}

void DataContainer::set_int(const char* key, int value)
{
    set_text(key, int_text(value));
}

void DataContainer::set_float(const char* key, float value)
{
    if (finite_to_save(key, value)) {
        set_text(key, float_text(value));
    }
}

void DataContainer::set_double(const char* key, double value)
{
    if (finite_to_save(key, value)) {
        set_text(key, double_text(value));
    }
}

bool DataContainer::finite_to_save(const char* key, double value)
{
    if (std::isfinite(value)) {
        return true;
    }
    Log::log() << "State value " << (key != nullptr ? key : "") << " is not finite, not saved" << std::endl;
    return false;
}

void DataContainer::set_bool(const char* key, bool value)
{
    set_text(key, value ? "1" : "0");
}

void DataContainer::set_string(const char* key, const char* value)
{
    set_text(key, value == nullptr ? "" : value);
}

void DataContainer::set_text(const char* key, std::string value)
{
    if (key == nullptr) {
        return;
    }
    if (has_key(key)) {
        delete_data(key);
    }
    auto data = std::make_unique<Data>();
    data->key = key;
    data->value = std::move(value);
    mIndex[data->key] = data.get();
    append(std::move(data));
}

void DataContainer::append(std::unique_ptr<Data> data)
{
    const std::string& key = data->key;
    mItems.push_back(std::move(data));
    mRecords[key].push_back(std::prev(mItems.end()));
}

std::string DataContainer::to_string() const
{
    std::string text;
    for (const auto& item : mItems) {
        text += item->key;
        text += '=';
        text += item->value;
        text += '\n';
    }
    return text;
}

bool DataContainer::to_string(char* buffer, std::size_t size) const
{
    return Helpers::copy_text(buffer, size, to_string().c_str());
}

void DataContainer::clear_list()
{
    mIndex.clear();
    mRecords.clear();
    mItems.clear();
}

void DataContainer::delete_data(const std::string& key)
{
    const std::string wanted = key; // key may be the text of the record removed below
    const auto records = mRecords.find(wanted);
    if (records != mRecords.end()) {
        mItems.erase(records->second.front());
        records->second.pop_front();
        if (records->second.empty()) {
            mRecords.erase(records);
        }
    }
    mIndex.erase(wanted);
}

void DataContainer::push_data(std::unique_ptr<Data> data)
{
    if (!data) {
        return;
    }
    mIndex.emplace(data->key, data.get());
    append(std::move(data));
}

} // namespace ZYR
