/*
 * Drives the frame over lists of component references, which Enlist fills according to the hooks a
 * class overrides. Begin marks the frame as running, Update does the main passes, and End runs the
 * deferred work. Destruction has two stages: RunDestructions retires what is doomed, and Bury
 * keeps the memory until FreeRemains, so code still on the call stack does not lose its object.
 * The passes over the lists go by index, because hooks may add entries.
 */
#include "engine/scene/frame.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

struct Lists {
    std::vector<Ref<Component>> starting, physics, frame, lateFrame, endOfFrame;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> remains;
    float physicsTime = 0;
    std::vector<std::pair<const void*, std::function<void()>>> endWork;
    bool running = false;
};

Lists& TheLists() {
    static auto& lists = *new Lists;
    return lists;
}

} // namespace

void Frame::Begin(double elapsed) {
    TheLists().running = true;
    Time::Advance(elapsed);
    Scenes::ActivatePending();
}

void Frame::Update() {
    Lists& lists = TheLists();
    RunStarts();
    // Unused time carries over. With a step of 0.02 s, for instance, 0.05 s gathered gives two
    // steps and leaves 0.01 s for the next frame.
    for (lists.physicsTime += Time::Delta(); lists.physicsTime >= Time::kPhysicsStep;) {
        lists.physicsTime -= Time::kPhysicsStep;
        RunHook(lists.physics, &Component::OnPhysicsStep);
        Scheduler::Resume(Scheduler::Moment::PhysicsStep);
    }
    RunHook(lists.frame, &Component::OnFrame);
    Scheduler::Resume(Scheduler::Moment::Frame);
    Tween::UpdateAll();
    // Components enabled since the first call get their OnStart here, in time for this frame's
    // OnLateFrame.
    RunStarts();
    RunHook(lists.lateFrame, &Component::OnLateFrame);
    RunDestructions();
}

void Frame::End() {
    Lists& lists = TheLists();
    RunHook(lists.endOfFrame, &Component::OnEndOfFrame);
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    // Cleared before the end work runs, so that AtEnd called from that work does not queue for the
    // next frame.
    lists.running = false;
    RunEndWork();
    RunDestructions();
    FreeRemains();
}

void Frame::AtEnd(const void* key, std::function<void()> work) {
    Lists& lists = TheLists();
    if (!lists.running) return work();
    // A repeated key replaces the work but keeps its place: after A, B and A again, the newer A
    // runs first, then B.
    const auto waiting = std::ranges::find(lists.endWork, key, &decltype(lists.endWork)::value_type::first);
    if (waiting == lists.endWork.end()) {
        lists.endWork.emplace_back(key, std::move(work));
    } else {
        waiting->second = std::move(work);
    }
}

void Frame::Settle(const void* key) {
    auto& work = TheLists().endWork;
    const auto waiting = std::ranges::find(work, key, &std::pair<const void*, std::function<void()>>::first);
    if (waiting == work.end()) return;
    // Taken out of the list before it runs, since the work may itself call AtEnd, Settle or Drop.
    auto run = std::move(waiting->second);
    work.erase(waiting);
    run();
}

void Frame::Drop(const void* key) {
    std::erase_if(TheLists().endWork, [key](const auto& waiting) { return waiting.first == key; });
}

bool Frame::IsRunning() {
    return TheLists().running;
}

void Frame::RunEndWork() {
    // Work may ask for more, which then runs at once.
    for (auto& [key, work] : std::exchange(TheLists().endWork, {})) work();
}

void Frame::NotifyPause(bool paused) {
    for (const auto& component : Scenes::FindAllByType<Component>()) {
        if (component) component->Call([paused](Component& self) { self.OnAppPause(paused); });
    }
    RunEndWork();
}

void Frame::Quit() {
    for (const auto& component : Scenes::FindAllByType<Component>()) {
        if (component) component->Call(&Component::OnAppQuit);
    }
    RunEndWork();
    Tween::KillAll();
    Scenes::DestroyEverything();
    Tween::UpdateAll();
    End();
}

void Frame::Enlist(Component& component) {
    Lists& lists = TheLists();
    const auto& traits = *component._traits;
    // A class without its own OnStart counts as started at once. Others are queued at each
    // enabling until they have started; RunStarts tolerates the duplicates because it tests and
    // sets the flag together.
    component._started |= !traits.starts;
    if (!component._started) lists.starting.push_back(component);
    // Disabling does not take a component off the lists; RunHook passes over it while it is not
    // running.
    if (std::exchange(component._listed, true)) return;
    if (traits.physics) lists.physics.push_back(component);
    if (traits.frame) lists.frame.push_back(component);
    if (traits.lateFrame) lists.lateFrame.push_back(component);
    if (traits.endOfFrame) lists.endOfFrame.push_back(component);
}

void Frame::DestroyLater(Ref<Object> nodeOrComponent) {
    TheLists().doomed.push_back(nodeOrComponent);
}

void Frame::Bury(std::unique_ptr<Object> remains) {
    TheLists().remains.push_back(std::move(remains));
}

void Frame::FreeRemains() {
    // A destructor may bury more.
    while (!TheLists().remains.empty()) std::exchange(TheLists().remains, {});
}

void Frame::RunStarts() {
    auto& starting = TheLists().starting;
    // The size is read anew each turn, so components enabled by an OnStart are started in this
    // same pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->Call(&Component::OnStart);
        }
    }
    starting.clear();
}

void Frame::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    bool sawDead = false;
    // Entries added by a hook wait for the next pass. Dead ones are erased only after the loop,
    // which keeps the indexes valid.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        sawDead |= !component;
        if (component && component->_running && component->_started) component->Call(hook);
    }
    if (sawDead) std::erase_if(list, [](const auto& component) { return !component; });
}

void Frame::RunDestructions() {
    auto& doomed = TheLists().doomed;
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because the hooks of the dying object may doom others and so move the list's
        // storage. Those are destroyed in this pass too.
        const Ref<Object> object = doomed[i];
        if (const auto node = object.As<Node>()) node->DestroyNow();
        if (const auto component = object.As<Component>()) component->DestroyComponentNow();
    }
    doomed.clear();
}

} // namespace engine
