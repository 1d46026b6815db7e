#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "core/tasks/wait_second.h"
#include "engine/scene/node.h"

namespace KVRTUtility {

enum class InvokeDelayType { NextFrame, EndOfFrame, PhysicsStep };

class CommonUtility {
public:
    // These run on the application object, so they outlive the screen that asked. An empty action starts nothing.
    static Task Invoke(Action<> action, InvokeDelayType type);
    static Task Invoke(Action<> action, int skipFrame);
    static Task InvokeDelay(Action<> action, float delay);
    // Until `action` answers false, and at most `count` times if that is above 0.
    static Task InvokeDelayRepeat(Callback<bool()> action, float delay, int count);
    static Task StartTask(Routine routine);
    static void StopTask(const Task& task) { task.Stop(); }
    static void StopTaskAndInitialize(Task& task);

    // Of the node's world renderer, or else of its UI graphic. A material has only its main colour, whatever `target`.
    static void SetAlpha(NodeArg object, float alpha);
    static float GetAlpha(NodeArg object);
    static void SetColor(NodeArg object, Color color, std::string_view target = {});
    static Color GetColor(NodeArg object, std::string_view target = {});

    // These ignore a missing object.
    static void SetActive(NodeArg object, bool active);
    static void SetActive(std::span<const Ref<Node>> objects, bool active);
    static void SetLayer(NodeArg object, int layerIndex, bool child);

    // Destroys every node tagged "ClearObject".
    static void DestroyClearTag();

    // `min` wins when it is above `max`.
    template <class T>
    static T MinMax(T value, T min, T max) {
        return std::max(min, std::min(max, value));
    }

    static Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
    static Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    // About the x, y and z axes, in degrees.
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

    static std::string MyEscapeURL(std::string_view url);
    // Up to the first dot.
    static std::optional<std::string> ConvertFileNameNoExt(std::string_view fileName);
    // "512 Bytes", "1.5 KB"
    static std::string GetFileSize(std::int64_t count);
    static void DeleteFile(const std::filesystem::path& path);
};

} // namespace KVRTUtility
