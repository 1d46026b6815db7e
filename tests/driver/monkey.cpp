// Plays at random, to find what crashes the game or leaves a player stuck.

#include <deque>
#include <random>

#include "driver/error_watch.h"
#include "driver/monkey_checks.h"
#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/canvas/survey.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

constexpr double kStuckSeconds = 120;
constexpr int kStuckSteps = 3000;
constexpr double kLookEverySeconds = 0.25;
constexpr int kSaveCheckSteps = 100;
constexpr size_t kRememberedMoves = 25;
constexpr Input::Source kLeftThumb = -10, kRightThumb = -11;
// Hasty presses find the missing guards, and slow ones let a screen come to its end.
constexpr double kPauses[] = {0, 0, 0, 0.05, 0.05, 0.1, 0.1, 0.2, 0.2, 0.3, 0.3, 0.5, 0.5, 1, 2};

const MonkeyMove kMoves[] = {
    {"back", 50},      {"background", 15},     {"offline", 4},         {"online", 20},         {"skip 600", 15},
    {"skip 90000", 5}, {"screen 720 1280", 3}, {"screen 720 1600", 1}, {"screen 960 1280", 1},
};

// Without its numbers, so that the rows of a list count as one.
std::string KindOf(const Pressable& target) {
    std::string path = target.node->Path();
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

class Monkey {
public:
    void Run(int steps) {
        int step = 1;
        try {
            for (; step <= steps; ++step) {
                Move();
                Observe();
                if (step % kSaveCheckSteps == 0 || step == steps) CheckSaveLoads();
            }
            CheckTutorialPhases();
        } catch (const std::exception& error) {
            Fail("step {} with seed {}: {}\nits last moves:\n  {}", step, seed, error.what(),
                 fmt::join(_recent, "\n  "));
        }
    }

    void Report() const {
        fmt::print("{:7} steps at most without a change, in {}\n", _longestStay.first, _longestStay.second);
        for (const auto& [situation, count] : _seen) fmt::print("{:7} in {}\n", count, situation);
        for (const auto& [kind, count] : _pressed) fmt::print("{:7} on {}\n", count, kind);
        fmt::print("its last moves:\n  {}\n", fmt::join(_recent, "\n  "));
    }

private:
    // Its own dice, so that the game's draws do not depend on the monkey's.
    size_t Below(size_t count) { return _dice() % count; }
    float Between(float min, float max) { return Lerp(min, max, float(Below(1000)) / 1000); }
    Vec2 Anywhere() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

    void Note(const std::string& move) {
        _recent.push_back(fmt::format("[{}] {}", Situation(), move));
        if (_recent.size() > kRememberedMoves) _recent.pop_front();
    }

    void Move() {
        if (Application::IsPaused()) Perform("foreground");
        const auto pressable = AwaitPressable();
        if (!TryScriptedMove()) Touch(pressable);
        Pause(kPauses[Below(std::size(kPauses))]);
    }

    // A screen with buttons on it is a dead end too, if none of them leads anywhere.
    void Observe() {
        CheckBalances();
        const std::string now = Situation();
        ++_seen[now];
        _stepsHere = now == std::exchange(_situation, now) ? _stepsHere + 1 : 0;
        _longestStay = std::max(_longestStay, {_stepsHere, now});
        if (_stepsHere >= kStuckSteps) Fail("{} steps did not lead out of \"{}\"", kStuckSteps, now);
    }

    static void Pause(double seconds) {
        test::RunSeconds(seconds);
        // Quitting is no fault, and there is more to find by playing on.
        Application::CancelQuit();
        if (Application::IsPaused()) Perform("foreground");
        ErrorWatch::Check();
    }

    // Nobody sits still through a fade or a loading screen.
    std::vector<Pressable> AwaitPressable() {
        for (double waited = 0; waited < kStuckSeconds; waited += kLookEverySeconds) {
            if (auto pressable = PressableNodes(); !pressable.empty()) return pressable;
            if (!TryScriptedMove() && Below(8) == 0) Below(2) ? TapAnywhere() : PressKey();
            ++_seen[Situation()];
            Pause(kLookEverySeconds);
        }
        Fail("nothing could be pressed for {} s in \"{}\"", kStuckSeconds, Situation());
    }

    bool TryScriptedMove() {
        int roll = int(Below(1000));
        for (const MonkeyMove* move : MonkeyMove::All()) {
            if (move->possible && !move->possible()) continue;
            if ((roll -= move->perThousand) >= 0) continue;
            Note(move->line);
            Perform(move->line);
            return true;
        }
        return false;
    }

    // Of two, the one it knows less, so that a rare button is not lost among the common ones.
    Vec2 Choose(const std::vector<Pressable>& pressable, std::string_view verb) {
        const Pressable &one = pressable[Below(pressable.size())], &other = pressable[Below(pressable.size())];
        const Pressable& target = _pressed[KindOf(one)] <= _pressed[KindOf(other)] ? one : other;
        ++_pressed[KindOf(target)];
        Note(fmt::format("{} {}", verb, target.node->Path()));
        return target.screenPoint;
    }

    void Touch(const std::vector<Pressable>& pressable) {
        const size_t roll = Below(100);
        if (roll < 8) return DragAnywhere();
        if (roll < 14) return TapAnywhere();
        if (roll < 18) return PressKey();
        if (roll < 26) return UseBothThumbs(pressable);
        if (roll < 30) return HoldThroughBack(pressable);

        const bool twice = roll < 40;
        const Vec2 point = Choose(pressable, twice ? "double tap" : "tap");
        test::TapAt(point);
        if (twice) test::TapAt(point);
    }

    void DragAnywhere() {
        const Vec2 from = Anywhere(), distance{Between(-500, 500), Between(-700, 700)};
        Note(fmt::format("drag from {:.0f},{:.0f} by {:.0f},{:.0f}", from.x, from.y, distance.x, distance.y));
        test::DragAt(from, distance);
    }

    void TapAnywhere() {
        const Vec2 point = Anywhere();
        Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
        test::TapAt(point);
    }

    void PressKey() {
        const char key = "dfjk"[Below(4)];
        Note(fmt::format("key {}", key));
        Input::PressKey(key);
        test::RunFrames(2);
        Input::ReleaseKey(key);
    }

    // They lift in the same frame, or the second once the first one's button has had its effect.
    void UseBothThumbs(const std::vector<Pressable>& pressable) {
        Input::Press(kLeftThumb, Choose(pressable, "one thumb on"));
        Input::Press(kRightThumb, Choose(pressable, "the other on"));
        test::RunFrames(2);
        Input::Release(kLeftThumb);
        test::RunSeconds(kPauses[Below(std::size(kPauses))]);
        Input::Release(kRightThumb);
    }

    void HoldThroughBack(const std::vector<Pressable>& pressable) {
        Input::Press(kLeftThumb, Choose(pressable, "hold, while pressing back,"));
        test::RunFrames(2);
        Input::PressBack();
        test::RunSeconds(kPauses[Below(std::size(kPauses))]);
        Input::Release(kLeftThumb);
    }

    std::mt19937_64 _dice{seed};
    std::deque<std::string> _recent;
    std::map<std::string, int> _seen, _pressed;
    std::string _situation;
    int _stepsHere = 0;
    std::pair<int, std::string> _longestStay;
};

Monkey& TheMonkey() {
    static Monkey monkey;
    return monkey;
}

const Word kWords[] = {
    {"monkey", "STEPS", [](Arguments& in) { TheMonkey().Run(int(in.Number())); }, Word::PlayerAction},
    {"monkey report", "(where it has been, and what it has pressed)", [](Arguments&) { TheMonkey().Report(); }},
};

} // namespace
} // namespace driver
