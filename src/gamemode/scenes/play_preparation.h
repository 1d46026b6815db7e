#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"

namespace engine {
class Asset;
class Texture;
} // namespace engine

namespace KVRT {

// What the play scene draws as it opens (its own pictures and animations, the song's theme, note skin and tower
// scenery), loaded and sent to the graphics device a little at a time over the loading scene's frames, and held past
// the scene change until the play scene holds it itself. Made in those first frames, it cost each of them its decoding
// and its upload: 46, 28 and 13 ms in a window.
class PlayPreparation {
public:
    static constexpr int kLoadsAStep = 6;

    explicit PlayPreparation(int musicIndex);

    // For the song about to load, in place of any other.
    static void Begin(int musicIndex);
    // A step of the work, for a frame; true once none is left, or none was begun.
    static bool Step();
    // Lets go of what it holds: the play scene holds what it uses.
    static void End();

private:
    static std::unique_ptr<PlayPreparation>& Current();
    bool DoStep();
    void Take(const std::shared_ptr<Texture>& picture);

    std::vector<std::string> _needs;
    std::size_t _next = 0;
    std::vector<std::shared_ptr<Asset>> _held;
    std::vector<std::shared_ptr<Texture>> _pictures; // not on the device yet
};

} // namespace KVRT
