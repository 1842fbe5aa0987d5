#pragma once
#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <unordered_map>
#include <memory>
#include <set>
#include <string>

#include "core/IDataProvider.h"
#include "core/IDataReceiver.h"

namespace ZYR {

// An ordered store of text values under text keys. Items keep the order in
// which they were added; a lookup finds the first item of a key.
//
// Users edit state files, and files get damaged: a value that reads as a number
// but is not a finite one in float range (nan, inf, 1e39), or an integer beyond
// the int range, counts as absent for has_number and the number getters, so every
// part keeps its default; one log line names the key. What counts is the number the
// getters read, its leading part: a tail (infx, 1e39x) leaves it refused. has_key
// answers presence only, and text reads every value unchanged ("Nancy", "Infinity.acf").
// Numbers that are not finite are never stored.
class DataContainer : public IDataProvider, public IDataReceiver
{
public:
    struct Data {
        std::string key;
        std::string value;
    };
    using ItemList = std::list<std::unique_ptr<Data>>;

    DataContainer();
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;
    ~DataContainer() override;

    std::size_t size() const override;
    int get_int(const char* key) const override;
    float get_float(const char* key) const override;
    double get_double(const char* key) const override;
    bool get_bool(const char* key) const override;
    void get_string(const char* key, char* buffer, std::size_t size) const override;
    void get_string(const char* key, std::string& value) const override;
    bool has_key(const char* key) const override;
    bool has_number(const char* key) const override;

    // A plain copy of the items, in the same order.
    virtual std::unique_ptr<DataContainer> clone() const;

    void set_int(const char* key, int value) override;
    void set_float(const char* key, float value) override;
    void set_double(const char* key, double value) override;
    void set_bool(const char* key, bool value) override;
    void set_string(const char* key, const char* value) override;

    // Every item as "key=value\n". Writes at most size - 1 characters and
    // always terminates; false when the whole text did not fit.
    bool to_string(char* buffer, std::size_t size) const;
    std::string to_string() const;

    // The line that names a stored value a part refuses and keeps its default for.
    static void log_refused(const char* key, const std::string& value);

    // Text forms of the stored values.
    static std::string int_text(int value);
    static std::string float_text(float value);
    static std::string double_text(double value);

protected:
    void clear_list();
    void delete_data(const std::string& key);
    // Appends the record; the index keeps the first record of a key.
    void push_data(std::unique_ptr<Data> data);
    const ItemList& items() const { return mItems; }

private:
    void set_text(const char* key, std::string value);
    static bool finite_to_save(const char* key, double value);
    void append(std::unique_ptr<Data> data);
    const std::string* find(const char* key) const;
    // The value of a key when it is not an unusable number; logs the first refusal of a key.
    const std::string* find_number(const char* key) const;

    ItemList mItems;
    // What a lookup finds.
    std::map<std::string, const Data*> mIndex;
    // Every record of each key, in item-list order, so that replacing a key
    // finds its first record without scanning the list.
    std::unordered_map<std::string, std::deque<ItemList::iterator>> mRecords;
    // Keys whose refused value was logged.
    mutable std::set<std::string> mRefused;
};

} // namespace ZYR
