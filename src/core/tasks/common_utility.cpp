/*
 * Supplies shared helpers for delayed calls, node appearance, curves, file names and sizes.
 * Delayed calls come down to two routines, CallAfter for a single call and Repeat for a series,
 * both started through StartTask on the GameManager; the returned Task is the handle for stopping
 * them. The colour and alpha functions all go through DrawableOf and need an existing node,
 * whereas SetActive and SetLayer accept an empty one.
 */
#include "core/tasks/common_utility.h"

#include <glm/gtc/quaternion.hpp>

#include "core/app/game_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/graphic.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/scene/scenes.h"

namespace KVRTUtility {
namespace {

// Awaits the same wait `times` times and then calls once. With a frame wait, 3 means three frames
// later; 0 or less calls the action without waiting.
Routine CallAfter(Action<> action, Wait wait, int times) {
    for (int i = 0; i < times; ++i) co_await wait;
    action();
}

Task StartCall(Action<> action, Wait wait, int times = 1) {
    return action ? CommonUtility::StartTask(CallAfter(std::move(action), std::move(wait), times)) : Task();
}

// The wait comes before each call, the first included: a delay of 0.5 and a count of 3 call at
// about 0.5, 1.0 and 1.5 seconds. The counter has 64 bits because a count of 0 or less sets no
// limit.
Routine Repeat(Callback<bool()> action, float delay, int count) {
    for (std::int64_t done = 0; count <= 0 || done < count; ++done) {
        co_await WaitSecond::Get(delay);
        if (!action()) break;
    }
}

// The last line dereferences without a check, so the node must carry at least one of the two
// components.
Drawable& DrawableOf(NodeArg object) {
    if (const auto renderer = object.node->Get<WorldRenderer>()) return *renderer;
    return *object.node->Get<Graphic>();
}

} // namespace

Task CommonUtility::Invoke(Action<> action, InvokeDelayType type) {
    switch (type) {
        case InvokeDelayType::NextFrame: return StartCall(std::move(action), Wait::Frame());
        case InvokeDelayType::EndOfFrame: return StartCall(std::move(action), Wait::EndOfFrame());
        case InvokeDelayType::PhysicsStep: return StartCall(std::move(action), Wait::PhysicsStep());
    }
    // Reached only by a value outside the enum; the action then runs without skipping a frame.
    return Invoke(std::move(action), 0);
}

Task CommonUtility::Invoke(Action<> action, int skipFrame) {
    return StartCall(std::move(action), Wait::Frame(), skipFrame);
}

Task CommonUtility::InvokeDelay(Action<> action, float delay) {
    return StartCall(std::move(action), WaitSecond::Get(delay));
}

Task CommonUtility::InvokeDelayRepeat(Callback<bool()> action, float delay, int count) {
    return action ? StartTask(Repeat(std::move(action), delay, count)) : Task();
}

Task CommonUtility::StartTask(Routine routine) {
    return GameManager::Instance().StartTask(std::move(routine));
}

void CommonUtility::StopTaskAndInitialize(Task& task) {
    // The caller's handle is emptied before the old task is stopped, so it no longer refers to
    // that task while Stop runs.
    std::exchange(task, {}).Stop();
}

void CommonUtility::SetAlpha(NodeArg object, float alpha) {
    DrawableOf(object).SetAlpha(alpha);
}

float CommonUtility::GetAlpha(NodeArg object) {
    return DrawableOf(object).Alpha();
}

void CommonUtility::SetColor(NodeArg object, Color color, std::string_view) {
    DrawableOf(object).SetColor(color);
}

Color CommonUtility::GetColor(NodeArg object, std::string_view) {
    return DrawableOf(object).GetColor();
}

void CommonUtility::SetActive(NodeArg object, bool active) {
    if (object.node) object.node->SetActive(active);
}

void CommonUtility::SetActive(std::span<const Ref<Node>> objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

void CommonUtility::SetLayer(NodeArg object, int layerIndex, bool child) {
    if (!object.node) return;
    object.node->SetLayer(layerIndex);
    if (!child) return;
    for (Node& below : object.node->Children()) {
        // An inactive child keeps its layer, and so does everything below it, even active nodes.
        // The node passed in first is changed whether active or not.
        if (below.IsActiveSelf()) SetLayer(below, layerIndex, true);
    }
}

void CommonUtility::DestroyClearTag() {
    const auto tagged = Scenes::FindByTag("ClearObject");
    for (const auto& node : tagged) {
        // An earlier pass of this loop may have destroyed the node already, for instance along
        // with its parent. The logged number still counts it.
        if (node) node->DestroyNow();
    }
    Log::Info("Destroyed {} objects tagged ClearObject", tagged.size());
}

// `t` is not clamped: 0 gives p0, 1 gives p1, and values outside that range run on past the ends.
Vec3 CommonUtility::BezierCurve(float t, Vec3 p0, Vec3 p1) {
    return (1 - t) * p0 + t * p1;
}

Vec3 CommonUtility::BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Blends the two blended legs. At t = 0.5 the result is a quarter of p0, half of p1 and a
    // quarter of p2.
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

Vec3 CommonUtility::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    // The offset from the pivot is turned about x first, then y, then z, and moved back to the
    // pivot.
    return pivot + glm::quat(glm::radians(angles)) * (point - pivot);
}

std::string CommonUtility::MyEscapeURL(std::string_view url) {
    return UrlEncode(url);
}

// "a.tar.gz" gives "a", a name without a dot comes back whole, and ".cfg" gives an empty string.
// Only an empty name gives no value.
std::optional<std::string> CommonUtility::ConvertFileNameNoExt(std::string_view fileName) {
    if (fileName.empty()) return {};
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::string CommonUtility::GetFileSize(std::int64_t count) {
    // Largest unit first, since the first one that fits is used. The unit is chosen before
    // rounding, so 1048575 bytes come out as 1024 in KB, not as 1 in MB.
    constexpr std::pair<std::int64_t, std::string_view> kUnits[]{{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};
    for (const auto& [size, name] : kUnits) {
        if (count >= size) return fmt::format("{} {}", std::round(double(count) / double(size) * 100) / 100, name);
    }
    // A negative count reads as "0 Bytes".
    return fmt::format("{} Bytes", std::max<std::int64_t>(count, 0));
}

void CommonUtility::DeleteFile(const std::filesystem::path& path) {
    Files::Delete(path);
}

} // namespace KVRTUtility
