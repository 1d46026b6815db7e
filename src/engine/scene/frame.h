#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Component;
class Node;

// The scene graph's share of a frame. The application calls, in order: Begin, (input), Update, (layout, drawing), End.
class Frame {
public:
    // Advances `Time` and brings in a scene that is due.
    static void Begin(double elapsed);
    // Start hooks, physics steps, OnFrame, routines, tweens, OnLateFrame, and the destructions asked for so far.
    static void Update();
    // End-of-frame hooks and routines; then frees whatever was destroyed.
    static void End();

    // Runs `work` once at this frame's end, after its end-of-frame hooks; at once when no frame is running. Work asked
    // for again under the same key before then runs once. Going to the background and quitting run it too.
    static void AtEnd(const void* key, std::function<void()> work);
    // Runs the work waiting under `key` now, or drops it.
    static void Settle(const void* key);
    static void Drop(const void* key);
    static bool IsRunning();

    static void NotifyPause(bool paused);
    // Runs the quit hooks, then destroys every node.
    static void Quit();

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    static void Enlist(Component& component);
    static void DestroyLater(Ref<Object> nodeOrComponent);
    static void Bury(std::unique_ptr<Object> remains);
    // Frees what was buried so far, instead of at the frame's end.
    static void FreeRemains();
    static void RunStarts();
    static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)());
    static void RunDestructions();
    static void RunEndWork();
};

} // namespace engine
