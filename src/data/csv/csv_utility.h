/*
 * Runs a table text through the mapper and gathers the records in a container returned by value.
 * Each public method makes an empty container and gives it to a temporary `Collector`, whose
 * inherited loader passes the records to `Callback`. Lists keep the order of arrival, while
 * dictionaries sort by key.
 */
#pragma once

#include <map>
#include <vector>

#include <fmt/format.h>

#include "data/csv/csv_mapper.h"

namespace KVRT {

// `std::less<>` lets a dictionary with `std::string` keys be searched by `std::string_view`
// without building a string.
template <class K, class T>
using CSVDictionary = std::map<K, T, std::less<>>;

// Whole tables, from a built-in resource (`Load`) or a text (`Deserialize`). A broken one throws `CSVError`.
class CSVUtility {
public:
    template <class T>
    static std::vector<T> LoadList(std::string_view filePath, const std::function<void()>& loadedCallback = {}) {
        std::vector<T> records;
        Collector<T>(records).LoadPath(filePath, loadedCallback);
        return records;
    }

    template <class K, class T>
    static CSVDictionary<K, T> LoadDictionary(std::string_view filePath,
                                              const std::function<void()>& loadedCallback = {}) {
        CSVDictionary<K, T> records;
        Collector<T>(records).LoadPath(filePath, loadedCallback);
        return records;
    }

    template <class T>
    static std::vector<T> DeserializeList(std::string_view data) {
        std::vector<T> records;
        Collector<T>(records).Load(data);
        return records;
    }

    template <class K, class T>
    static CSVDictionary<K, T> DeserializeDictionary(std::string_view data) {
        CSVDictionary<K, T> records;
        Collector<T>(records).Load(data);
        return records;
    }

private:
    template <class T>
    class Collector : public CSVOrrinMapper<T> {
    public:
        explicit Collector(std::vector<T>& records) {
            // Refers to the caller's container, so the collector must not outlive it; the callers
            // use a temporary that ends with its statement.
            this->Callback = [&records](T record) { records.push_back(std::move(record)); };
        }

        template <class K>
        explicit Collector(CSVDictionary<K, T>& records) {
            this->Callback = [&records](T record) {
                // Copied out before the record is moved, since both the insertion and the error
                // message need it.
                const K key = Collector::PrimaryKey(record);
                if (!records.emplace(key, std::move(record)).second)
                    throw CSVError(fmt::format("Duplicate key {}", key));
            };
        }
    };
};

} // namespace KVRT
