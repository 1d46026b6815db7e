// The states that a kill in the middle of a trade leaves, kept to start the game from once the script has ended.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace driver::KillPoints {

// `files` by their place in the data folder.
void Keep(const std::string& trade, const std::map<std::string, std::string>& files);
// The data folders kept so far by this run, in the order they were kept.
std::vector<std::filesystem::path> Kept();

} // namespace driver::KillPoints
