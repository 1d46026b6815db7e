/*
 * Renders offscreen on software GL and redraws a game frame with plain SDL calls to compare
 * against. Copying a draw list regroups its triangles into batches, which can then be drawn any
 * number of times through the screen's renderer and end in its `Present`. Pixel counting brackets
 * drawing with a GL query, so a start must come before its stop.
 */
#include "bench/screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/desktop/window.h"

namespace bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

// Occlusion queries, from the driver, since SDL does not name them.
constexpr unsigned kSamplesPassed = 0x8914, kQueryResult = 0x8866;
struct Queries {
    void (*generate)(int, unsigned*) = nullptr;
    void (*begin)(unsigned, unsigned) = nullptr;
    void (*end)(unsigned) = nullptr;
    void (*result)(unsigned, unsigned, unsigned*) = nullptr;
};

// Looked up once, at first use, which needs a current GL context. If the lookup throws, the static
// stays unset and the next call tries again.
const Queries& GetQueries() {
    static const Queries queries = [] {
        Queries found;
        found.generate = reinterpret_cast<decltype(found.generate)>(SDL_GL_GetProcAddress("glGenQueries"));
        found.begin = reinterpret_cast<decltype(found.begin)>(SDL_GL_GetProcAddress("glBeginQuery"));
        found.end = reinterpret_cast<decltype(found.end)>(SDL_GL_GetProcAddress("glEndQuery"));
        found.result = reinterpret_cast<decltype(found.result)>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
        if (!found.generate || !found.begin || !found.end || !found.result) {
            throw std::runtime_error("the graphics driver cannot count the pixels it draws");
        }
        return found;
    }();
    return queries;
}

SDL_Renderer* CreateRenderer() {
    // Set before video starts, because Mesa reads it when it loads its driver.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    if (SDL_VideoInit("offscreen") != 0) return nullptr;
    // As the game's window has it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window ? engine::CreateRendererBesideTheLoop(window, SDL_RENDERER_ACCELERATED) : nullptr;
}

} // namespace

// `_renderer` is declared before `_device`, so it is ready when the device takes it.
SoftwareScreen::SoftwareScreen() : _renderer(CreateRenderer()), _device(_renderer) {}

void SoftwareScreen::Present() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes GL finish all the drawing before it. The value itself is not
    // used.
    SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(_renderer);
}

void SoftwareScreen::StartCounting() {
    const Queries& gl = GetQueries();
    if (!_query) gl.generate(1, &_query);
    // SDL queues its draws; those made before the count must go out before the query begins.
    SDL_RenderFlush(_renderer);
    gl.begin(kSamplesPassed, _query);
}

double SoftwareScreen::StopCounting() {
    const Queries& gl = GetQueries();
    // Draws still queued belong to the count, so they go out before it ends.
    SDL_RenderFlush(_renderer);
    gl.end(kSamplesPassed);
    unsigned samples = 0;
    // Waits until the driver has the result.
    gl.result(_query, kQueryResult, &samples);
    return samples;
}

void BareFrame::Copy(const engine::DrawList& list) {
    // Emptied batches keep their capacity for the next frame's vertices.
    for (Batch& batch : _batches) batch.vertices.clear();
    const auto vertices = list.Vertices();
    for (const engine::DrawCall& call : list.Calls()) {
        SDL_Texture* texture = call.paint.texture ? _screen.SdlDevice().Native(*call.paint.texture) : nullptr;
        const auto blend = call.paint.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // Calls that use textures A, B, A become two batches, so the order between textures is not
        // kept.
        auto batch = std::ranges::find_if(
            _batches, [&](const Batch& each) { return each.texture == texture && each.blend == blend; });
        if (batch == _batches.end()) batch = _batches.insert(_batches.end(), {texture, blend, {}});
        // Indices are expanded: a quad of 4 vertices and 6 indices becomes 6 vertices, and `Draw`
        // passes no indices.
        for (const int index : list.Indices(call)) {
            const engine::Vertex& vertex = vertices[index];
            batch->vertices.push_back({{vertex.position.x, vertex.position.y},
                                       {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                       {vertex.uv.x, vertex.uv.y}});
        }
    }
    // Batches this frame did not fill would inflate `Calls` and keep pointers to textures it no
    // longer uses.
    std::erase_if(_batches, [](const Batch& batch) { return batch.vertices.empty(); });
}

void BareFrame::Draw() {
    SDL_Renderer* renderer = _screen.Renderer();
    SDL_RenderClear(renderer);
    for (const Batch& batch : _batches) {
        // `SDL_RenderGeometry` blends by the texture's mode, or by the renderer's draw mode when
        // there is no texture.
        batch.texture ? SDL_SetTextureBlendMode(batch.texture, batch.blend)
                      : SDL_SetRenderDrawBlendMode(renderer, batch.blend);
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), int(batch.vertices.size()), nullptr, 0);
    }
    _screen.Present();
}

} // namespace bench
