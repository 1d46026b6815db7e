#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace KVRT::GameData {

// A count or a mark of the store or of the channel edition, kept in the save with the goods it pays for.
struct StoredKey {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(StoredKey, (), (Key, Value))

} // namespace KVRT::GameData
