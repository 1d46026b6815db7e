// Plays at random, to find what crashes the game or leaves a player stuck.

#include <deque>
#include <random>

#include "driver/error_watch.h"
#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/canvas/survey.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

constexpr double kStuckSeconds = 120;
constexpr double kLookEverySeconds = 0.25;
constexpr size_t kRememberedMoves = 15;
// Hasty presses find the missing guards, and slow ones let a screen come to its end.
constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.2, 0.3, 0.5, 0.5, 1, 3};

const MonkeyMove kMoves[] = {
    {"back", 50}, {"background", 15}, {"offline", 4}, {"online", 20}, {"skip 600", 15}, {"skip 90000", 5},
};

class Monkey {
public:
    void Run(int steps) {
        int step = 1;
        try {
            for (; step <= steps; ++step) Move();
        } catch (const std::exception& error) {
            Fail("step {} with seed {}: {}\nits last moves:\n  {}", step, seed, error.what(),
                 fmt::join(_recent, "\n  "));
        }
    }

private:
    // Its own dice, so that the game's draws do not depend on the monkey's.
    size_t Below(size_t count) { return _dice() % count; }
    float Between(float min, float max) { return Lerp(min, max, float(Below(1000)) / 1000); }

    void Note(std::string move) {
        _recent.push_back(std::move(move));
        if (_recent.size() > kRememberedMoves) _recent.pop_front();
    }

    void Move() {
        if (Application::IsPaused()) Perform("foreground");
        const auto pressable = AwaitPressable();
        if (!TryScriptedMove()) Touch(pressable);
        Pause(kPauses[Below(std::size(kPauses))]);
        if (Application::IsPaused()) Perform("foreground");
    }

    static void Pause(double seconds) {
        test::RunSeconds(seconds);
        ErrorWatch::Check();
        // Quitting is no fault, and there is more to find by playing on.
        Application::CancelQuit();
    }

    static std::vector<Pressable> AwaitPressable() {
        for (double waited = 0; waited < kStuckSeconds; waited += kLookEverySeconds) {
            if (auto pressable = PressableNodes(); !pressable.empty()) return pressable;
            Pause(kLookEverySeconds);
        }
        Fail("nothing could be pressed for {} s in the scene \"{}\"", kStuckSeconds, Scenes::ActiveName());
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

    void Touch(const std::vector<Pressable>& pressable) {
        const Vec2 anywhere = Screen::Size() * Vec2{Between(0, 1), Between(0, 1)};
        const size_t roll = Below(100);
        if (roll < 10) {
            const Vec2 distance{Between(-500, 500), Between(-700, 700)};
            Note(fmt::format("drag from {:.0f},{:.0f} by {:.0f},{:.0f}", anywhere.x, anywhere.y, distance.x,
                             distance.y));
            test::DragAt(anywhere, distance);
        } else if (roll < 20) {
            Note(fmt::format("tap at {:.0f},{:.0f}", anywhere.x, anywhere.y));
            test::TapAt(anywhere);
        } else {
            const Pressable& target = pressable[Below(pressable.size())];
            Note("tap " + target.node->Path());
            for (int taps = roll < 30 ? 2 : 1; taps > 0; --taps) test::TapAt(target.screenPoint);
        }
    }

    std::mt19937_64 _dice{seed};
    std::deque<std::string> _recent;
};

void RunMonkey(Arguments& in) {
    static Monkey monkey;
    monkey.Run(int(in.Number()));
}

const Word kMonkey{"monkey", "STEPS", RunMonkey, Word::PlayerAction};

} // namespace
} // namespace driver
