// The save file: starting from a given one, and looking into the one on disk.

#include <nlohmann/json.hpp>

#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "driver/words.h"
#include "engine/platform/files.h"

namespace driver {
namespace {

using KVRT::OffLineDataManager;
using KVRTUtility::OffLineDataUtility;
using nlohmann::json;

// The text goes in unchecked, so that a script can also start from a damaged save.
void InstallSave(const std::filesystem::path& file) {
    const auto text = engine::Files::Read(file);
    if (!text) Fail("cannot read {}", file.string());
    if (!OffLineDataUtility::SaveText(OffLineDataManager::kSavePath, *text)) Fail("cannot write the save file");
}

// A value that is not JSON is taken as a string.
void ExpectSave(Arguments& in) {
    const json::json_pointer pointer(in.Word());
    const std::string value = in.Rest();
    const json wanted = json::accept(value) ? json::parse(value) : json(value);

    const auto text = OffLineDataUtility::LoadText(OffLineDataManager::kSavePath);
    if (!text) Fail("there is no readable save file");
    const json save = json::parse(*text);
    if (!save.contains(pointer)) Fail("the save has no such member");
    if (save[pointer] != wanted) Fail("it is {}", save[pointer].dump());
}

const FileOption kSave{"--save", InstallSave};
const Word kExpectSave{"expect save", "/json/pointer VALUE", ExpectSave};

} // namespace
} // namespace driver
