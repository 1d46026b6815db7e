/*
 * Writes frame times and sprite memory into text overlays. The first refreshes itself every second
 * from a smoothed frame time, the second only at its start and when `Refresh` is called.
 */
#include "ui/util/debug_displays.h"

#include <fmt/format.h>

#include "core/tasks/common_utility.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "ui/util/global_value_utility.h"

namespace KVRTUtility {
namespace {

template <class Shower>
std::string MemoryLine(std::string_view label) {
    const auto showers = Scenes::FindAllByType<Shower>();
    std::int64_t bytes = 0;
    // Adds up per object: a sprite shown by three objects counts three times. Objects without a
    // sprite raise the count but not the bytes.
    for (const auto& shower : showers) {
        if (const auto& sprite = shower->GetSprite())
            bytes += sprite->region.width * sprite->region.height * sizeof(Color32);
    }
    return fmt::format("{} Memory Use {}, Count {}", label, CommonUtility::GetFileSize(bytes), showers.size());
}

} // namespace

void FPSDisplay::OnStart() {
    SetActive(GlobalValueUtility::UseFPS);
    if (GlobalValueUtility::UseFPS) StartTask(ShowEverySecond());
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time: from 0 at a steady 16 ms it reads 1.6,
    // then 3.04. Unscaled time keeps slow motion out of the figure.
    _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), 0.1f);
}

Routine FPSDisplay::ShowEverySecond() {
    for (;;) {
        // Waiting first lets the average leave 0 before it is divided by.
        co_await WaitSecond::Get(1);
        _text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime));
    }
}

void MemoryDisplay::OnStart() {
    SetActive(GlobalValueUtility::UseMemoryDisplay);
    Refresh();
}

void MemoryDisplay::Refresh() {
    // Spares the search through the scenes while the overlay is off.
    if (!GlobalValueUtility::UseMemoryDisplay) return;
    _text->SetText(_type == ObjectType::UIImage ? MemoryLine<Image>("UI Texture")
                                                : MemoryLine<SpriteRenderer>("SpriteTexture"));
}

} // namespace KVRTUtility
