// Reading the channel's JSON, in which a number may come as a text and a text as a number. All of these throw on a
// missing or unusable member.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace NibSDK {

using Json = nlohmann::ordered_json;

std::string TextOf(const Json& object, const char* member);
int IntOf(const Json& object, const char* member);
// Empty or 0 for a missing member.
std::string TextOrEmpty(const Json& object, const char* member);
int IntOrZero(const Json& object, const char* member);
// "True" or "False", in any case.
bool ParseFlag(std::string word);

// Bytes that are not UTF-8 are replaced, so this one never throws.
std::string Dump(const Json& value);

} // namespace NibSDK
