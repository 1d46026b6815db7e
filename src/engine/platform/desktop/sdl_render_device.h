#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/platform/warm_room.h"
#include "engine/render/render_device.h"

namespace engine {

// Draws a `Screen`-sized area of the renderer's target. The renderer stays for the rest of the process.
class SdlRenderDevice : public RenderDevice {
public:
    // Throws when `renderer` is null. `inACopy` draws the changes into a kept copy also where the renderer would keep
    // its picture.
    explicit SdlRenderDevice(SDL_Renderer* renderer, bool inACopy = false);

    // The area's upper left corner in the target; the rest is filled with `surround`.
    void Place(SDL_Point origin, Color surround);

    // What differs from the last list is drawn again: straight onto the screen where the renderer keeps its picture
    // from one present to the next, else into a kept copy of the screen, which then goes onto the screen. A frame in
    // which most of it changes is drawn whole, straight onto the screen.
    bool Draw(const DrawList& list) override;
    void Invalidate() override { _stale = true; }
    void Prepare(Texture& texture) override { Uploaded(texture); }
    // A large texture first gets warm room, made over the frames before the one that uploads it.
    bool PrepareAhead(Texture& texture) override;
    // A large texture expected gets warm room now, which the call that makes it, ahead or not, finds.
    void Expect(const Texture& texture) override;
    std::shared_ptr<Texture> ReadPixels() override;
    void LetGo() override;
    // The renderer's copy of a texture, uploaded if need be; for measuring against plain SDL.
    SDL_Texture* Native(Texture& texture) { return Uploaded(texture); }
    // The window pixels that the last `Draw` painted, counted as `PaintedPixels` does, with the kept copy's. Counted
    // only when asked, since it costs about what finding the damage does.
    double LastPainted() const;
    // The window pixels that the last `Draw` drew again: all of them, or the places that changed.
    double LastRedrawn() const { return _redrawn; }
    // The calls that the last `Draw` gave the renderer, each of which it sets up anew.
    int LastCalls() const { return _calls; }
    // The textures that the renderer holds copies of, and their pixels' bytes with those of the vacant textures
    // kept for another of their size.
    struct Held {
        int textures = 0;
        std::size_t bytes = 0;
        int vacant = 0;
        std::size_t vacantBytes = 0; // of `bytes`
    };
    static Held Copies();
    // The textures with a copy that is not at rest; `spare` as `Texture::IsSpare`.
    struct Shown {
        const Texture* texture;
        bool spare;
    };
    static std::vector<Shown> CopiesShown();

private:
    SDL_Rect Area() const;
    void SetDrawColor(Color color);
    // Destroys the textures whose copies went.
    void DestroyDiscarded();
    // Has the driver let go of the memory of the textures destroyed since it last drew.
    void LetDestroyedGo();
    // Made, when it is new, in the warm room readied for its size if there is one.
    SDL_Texture* Uploaded(Texture& texture);
    // The warm room readied for the texture, made now if there is none: for one expected, or one made ahead.
    WarmRoom& RoomFor(const Texture& texture, bool expected);
    // Samples the texture texel by texel or filtered, for the calls that follow.
    void Sample(Texture::DeviceCopy& copy, bool nearest);
    // Works out each call's texture, sampling and blending once for the frame, however many areas draw it.
    void Ready(const DrawList& list);
    int PlanAreas(const DrawList& list, std::span<const Rect> areas);
    struct Run;
    void AddScissored(const DrawList& list, const Run& run, const Rect& clip);
    void Fill(const DrawList& list, bool inAreas);
    void Send(SDL_Texture* texture, std::span<const Vertex> vertices, std::vector<int>& indices);
    bool KeepReady(const SDL_Rect& area);
    bool KeepsItsPicture();

    SDL_Renderer* _renderer;
    SDL_Point _origin{0, 0};
    Color _surround = Color::Black();
    // A call as the renderer takes it.
    struct Sent {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        bool nearest;
    };
    std::vector<Sent> _sent;
    std::vector<int> _reaching;
    std::vector<Rect> _clips;    // the areas drawn again, on whole pixels
    std::vector<Vertex> _cut;    // the calls' triangles cut to them
    std::vector<int> _scissored; // the turned triangles across their borders, drawn whole under scissors
    std::vector<Rect> _near;     // the areas that a call's bounds reach
    // A stretch of a call's triangles, in order: cut, in `_cut`'s vertices, or drawn whole under a scissor in each
    // area, in `_scissored`'s indices.
    struct Run {
        bool scissored;
        std::size_t first, count;
    };
    std::vector<Run> _runs;
    // Each call's runs.
    struct Planned {
        std::size_t firstRun, runCount;
    };
    std::vector<Planned> _planned;
    std::vector<SDL_FRect> _bare;
    std::vector<Color32> _rows; // a white texture's pixels on their way up
    DrawList _drawn;
    SDL_Point _drawnSize{0, 0};
    SDL_Texture* _kept = nullptr;
    bool _stale = true, _keptValid = false;
    // What the last `Draw` painted: `_paintedAreas` of `_drawn`, or all of it, over `_paintedBase` pixels.
    enum class Painted { Nothing, Areas, Whole } _paintedHow = Painted::Nothing;
    std::vector<Rect> _paintedAreas;
    double _paintedBase = 0, _redrawn = 0;
    int _calls = 0;
    std::optional<bool> _keepsPicture; // asked at the first frame
    // Warm room for the large textures made ahead or expected, each of its size.
    struct Room {
        const Texture* owner; // only compared: it may have gone
        SDL_Point size;
        bool expected;
        std::unique_ptr<WarmRoom> room;
        int unaskedDraws = 0;
    };
    std::vector<Room> _rooms;
    int _giveBackIn = 0;         // draws until the heap gives back what large textures that went had held
    bool _destroyedHeld = false; // textures destroyed whose memory the driver keeps until it draws
};

} // namespace engine
