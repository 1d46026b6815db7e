// Records whose fields are listed with Boost.Describe, to and from JSON. Keys are field names; enums are numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

namespace engine {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;
// `std::string` has no `emplace_back`, so text falls through to the plain conversion instead of
// being split into characters.
template <class T>
concept GrowableList = requires(T list) { list.emplace_back(); };

// Visits the public fields in the order they are described; without `mod_inherited`, fields of a
// base class are left out. A const record hands `visit` const fields.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    if constexpr (DescribedRecord<T>) {
        auto object = nlohmann::ordered_json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (GrowableList<T>) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    } else {
        return value;
    }
}

// A field whose key is missing or null keeps its value. Throws when the JSON has the wrong shape.
template <class T>
void FromJson(const nlohmann::ordered_json& json, T& value) {
    // A null list item therefore stays at its default, since the element is added before it is
    // read.
    if (json.is_null()) return;
    if constexpr (DescribedRecord<T>) {
        if (!json.is_object()) throw std::runtime_error(std::string("expected an object, not ") + json.type_name());
        ForEachField(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) FromJson(*found, field);
        });
    } else if constexpr (GrowableList<T>) {
        // A list is replaced, not merged: [5] read into {1, 2} leaves {5}.
        value.clear();
        for (const auto& item : json.get_ref<const nlohmann::ordered_json::array_t&>())
            FromJson(item, value.emplace_back());
    } else if constexpr (requires { value.has_value(); }) {
        // A filled optional is updated in place, so a nested record keeps the fields its JSON
        // lacks; an empty one first gets a default value to read into. Null has returned above, so
        // it never empties one.
        FromJson(json, value ? *value : value.emplace());
    } else {
        json.get_to(value);
    }
}

} // namespace engine
