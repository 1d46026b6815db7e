/*
 * Three table rows of one shape, a text key with a text value, kept as separate types and
 * described to Boost.Describe so that generic code can reach the members by name.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "data/csv/csv_column_attribute.h"

namespace KVRT {

struct KeyValueInfoCSVData {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(KeyValueInfoCSVData, (), (Key, Value))

struct PreferenceCSVData {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(PreferenceCSVData, (), (Key, Value))

struct ReviewControlCSVData {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(ReviewControlCSVData, (), (Key, Value))

} // namespace KVRT
