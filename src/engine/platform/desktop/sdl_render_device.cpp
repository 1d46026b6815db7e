#include "engine/platform/desktop/sdl_render_device.h"

#include <cmath>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/system_info.h"
#include "engine/render/damage.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// A texture may die at exit, after the graphics driver has; so its copy waits here for the next draw.
std::vector<SDL_Texture*>& Discarded() {
    static auto* textures = new std::vector<SDL_Texture*>;
    return *textures;
}

// A spare texture's copy goes once no frame has drawn it for this long: a grey form of a whole atlas, shown while a
// screen greys a few of its pictures, would else stay on the device for as long as the atlas lives.
constexpr double kSpareSeconds = 5;
// Pixels of room kept for uploads of white textures: those of a few glyphs.
constexpr std::size_t kLastingRows = 256 * 256;

struct SdlCopy;

// The copies of spare textures.
std::vector<SdlCopy*>& Spares() {
    static auto* copies = new std::vector<SdlCopy*>;
    return *copies;
}

SdlRenderDevice::Held held;
std::vector<SdlCopy*>& AllCopies() {
    static auto* copies = new std::vector<SdlCopy*>;
    return *copies;
}

// The copies of large textures whose pictures went while their owners stay, to be sent again, as a tower's atlases do
// when its floors leave the view. Each still holds its picture, for its owner to take back without decoding it or
// sending it again, and until then it serves the next texture of its size: a texture made anew faults in every page
// of the memory that the driver gives it on this thread, about 1800 for a tower's atlas (5 to 15 ms of the frame that
// sends it), and warm room readied for it does not always become that memory.
std::vector<SdlCopy*>& Vacancies() {
    static auto* vacant = new std::vector<SdlCopy*>;
    return *vacant;
}
// A vacant texture that nobody takes in this many draws goes: the view came to rest elsewhere.
constexpr int kVacantDraws = 30;
// Vacant textures kept at once: a fling through a tall tower lets go of several towers' atlases within a few frames.
constexpr std::size_t kMostVacant = 6;

// From this size a texture made ahead gets warm room (`WarmRoom`).
constexpr std::size_t kWarmFrom = 1 << 20;
// What a driver allocates for a texture of that size, and some: it may round its rows and their count up.
std::size_t RoomBytes(SDL_Point size) {
    constexpr int kRounding = 64;
    constexpr std::size_t kSlack = 64 * 1024;
    return std::size_t(size.x + kRounding) * (size.y + kRounding) * 4 + kSlack;
}
// Textures made in warm room whose copies went: their memory stays on the heap until it is given back.
int warmCopiesGone = 0;
// A software driver frees a texture's memory once the drawing that last used it is over.
constexpr int kGiveBackAfterDraws = 3;
// A room that nobody asks for again in this many draws goes: what it was made for was no longer wanted.
constexpr int kRoomKeptDraws = 30;
// Rooms readied at once: a design's large pictures, and those of the tower that a fling brings next.
constexpr std::size_t kMostRooms = 4;
// The share of the screen that changes beyond which a frame is drawn whole.
constexpr float kWholeFromOnAKeptScreen = 0.9f, kWholeFromInACopy = 0.6f;
// What a call costs a frame beside painting, in screens of pixels: the renderer sets up every call on the frame's
// own thread. A lobby frame drawn again in 32 areas in 130 calls took that thread 10.7 ms on a busy machine, and
// 3.8 ms whole in its 41 calls; on a quiet one a call weighs about 0.01 screens, on the busy one 0.07.
constexpr double kCallScreens = 0.025;

struct SdlCopy : Texture::DeviceCopy {
    SdlCopy(SDL_Texture* texture, Texture& owner)
        : texture(texture),
          owner(&owner),
          drawn(Clock::Seconds()),
          size{owner.Width(), owner.Height()},
          bytes(std::size_t(owner.Width()) * owner.Height() * 4) {
        if (owner.IsSpare()) Spares().push_back(this);
        AllCopies().push_back(this);
        held.textures += 1;
        held.bytes += bytes;
    }
    ~SdlCopy() override {
        std::erase(AllCopies(), this);
        if (warm && !vacated) ++warmCopiesGone;
        if (resting) Discarded().push_back(Vacate());
        if (vacated) return;
        held.textures -= 1;
        held.bytes -= bytes;
        std::erase(Spares(), this);
        if (texture) Discarded().push_back(texture);
    }
    void Rest() override {
        std::erase(Spares(), this);
        held.textures -= 1;
        vacated = true;
        if (!texture || RoomBytes(size) < kWarmFrom) {
            if (warm && texture) ++warmCopiesGone;
            held.bytes -= bytes;
            if (texture) Discarded().push_back(std::exchange(texture, nullptr));
            return;
        }
        if (Vacancies().size() == kMostVacant) Discarded().push_back(Vacancies().front()->Vacate());
        resting = true;
        vacated = false;
        unaskedDraws = 0;
        Vacancies().push_back(this);
        held.vacant += 1;
        held.vacantBytes += bytes;
    }
    bool Holds() const override { return texture != nullptr; }
    // Gives up the texture that it holds at rest, to another of its size or to go.
    SDL_Texture* Vacate() {
        std::erase(Vacancies(), this);
        resting = false;
        vacated = true;
        held.vacant -= 1;
        held.vacantBytes -= bytes;
        held.bytes -= bytes;
        return std::exchange(texture, nullptr);
    }
    // Its owner is drawn again, with the picture that it still holds.
    void Wake() {
        std::erase(Vacancies(), this);
        resting = false;
        held.vacant -= 1;
        held.vacantBytes -= bytes;
        held.textures += 1;
        drawn = Clock::Seconds();
        if (owner->IsSpare()) Spares().push_back(this);
    }
    SDL_Texture* texture;
    Texture* owner; // which owns this copy
    double drawn;   // when a frame last drew it, in `Clock` seconds
    SDL_Point size;
    std::size_t bytes;
    bool nearest = false; // sampled texel by texel, not filtered
    bool warm = false;    // made in warm room, so on the heap
    bool resting = false; // among the vacancies
    bool vacated = false; // at rest without a texture, so counted nowhere
    int unaskedDraws = 0; // draws since it went to rest
};

// A vacant texture of a size, if there is one.
std::vector<SdlCopy*>::iterator VacantOf(SDL_Point size) {
    return std::ranges::find_if(
        Vacancies(), [size](const SdlCopy* each) { return each->size.x == size.x && each->size.y == size.y; });
}

// Whether the triangle lays its texels one to one on the screen's pixels, unturned and on whole-pixel offsets: then
// each pixel's centre falls on a texel's centre, filtering picks that texel alone, and nearest sampling, which the
// software rasteriser does in about two thirds of the time, paints the same picture.
bool TexelForPixel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 size) {
    constexpr float kSlack = 1.f / 256;
    const auto same = [](Vec2 u, Vec2 v) { return std::abs(u.x - v.x) < kSlack && std::abs(u.y - v.y) < kSlack; };
    const Vec2 ta = a.uv * size;
    if (!same(b.uv * size - ta, b.position - a.position) || !same(c.uv * size - ta, c.position - a.position))
        return false;
    const Vec2 offset = ta - a.position;
    return same(offset, glm::round(offset));
}

// Whether two of the triangle's edges are upright or level, as those of a picture's quad are: cut across an area's
// border, such edges keep their line exactly, and the third is shared with the quad's other half, cut at the same
// points.
bool IsUpright(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto straight = [](Vec2 p, Vec2 q) { return p.x == q.x || p.y == q.y; };
    return int(straight(a.position, b.position)) + int(straight(b.position, c.position)) +
               int(straight(c.position, a.position)) >=
           2;
}

// Joins areas two by two, those whose joining adds the fewest pixels first, until half are left or what they cover
// would pass `most` pixels; joined ones take in those they then overlap. Whether any were joined.
bool JoinToHalf(std::vector<Rect>& areas, double most) {
    const auto size = [](const Rect& r) { return double(r.width) * r.height; };
    const auto around = [](const Rect& a, const Rect& b) {
        return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
    };
    const std::size_t target = (areas.size() + 1) / 2, before = areas.size();
    while (areas.size() > target) {
        std::size_t first = 0, second = 1;
        double least = INFINITY;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (const double added = size(around(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
                    added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        }
        Rect both = around(areas[first], areas[second]);
        std::vector<Rect> rest;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (i != first && i != second) rest.push_back(areas[i]);
        }
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                if (!rest[i].Overlaps(both)) continue;
                both = around(both, rest[i]);
                rest.erase(rest.begin() + std::ptrdiff_t(i));
                grew = true;
                break;
            }
        }
        double now = size(both);
        for (const Rect& each : rest) now += size(each);
        if (now > most) break;
        rest.push_back(both);
        areas = std::move(rest);
    }
    return areas.size() < before;
}

// Adds what of `rect` the clips from `from` on do not hold yet, in rectangles apart from them: a place that two of them
// held would be drawn twice, and what is translucent there blended twice.
void AddApart(std::vector<Rect>& clips, const Rect& rect, std::size_t from = 0) {
    if (rect.IsEmpty()) return;
    for (std::size_t i = from; i < clips.size(); ++i) {
        const Rect held = clips[i];
        if (!rect.Overlaps(held)) continue;
        const float top = std::max(rect.y, held.y), bottom = std::min(rect.Max().y, held.Max().y);
        AddApart(clips, Rect::Between(rect.Min(), {rect.Max().x, top}), i + 1);
        AddApart(clips, Rect::Between({rect.x, bottom}, rect.Max()), i + 1);
        AddApart(clips, Rect::Between({rect.x, top}, {held.x, bottom}), i + 1);
        AddApart(clips, Rect::Between({held.Max().x, top}, {rect.Max().x, bottom}), i + 1);
        return;
    }
    clips.push_back(rect);
}

// Lets the copies of spare textures that `list` does not draw go, once they have been unused for a while.
void LetUnusedSparesGo(const DrawList& list) {
    const double now = Clock::Seconds();
    for (const DrawCall& call : list.Calls()) {
        if (auto* copy = call.paint.texture ? dynamic_cast<SdlCopy*>(call.paint.texture->deviceCopy.get()) : nullptr) {
            copy->drawn = now;
        }
    }
    std::vector<Texture*> unused;
    for (const SdlCopy* copy : Spares()) {
        if (now - copy->drawn > kSpareSeconds) unused.push_back(copy->owner);
    }
    for (Texture* texture : unused) texture->deviceCopy.reset();
}

} // namespace

void SdlRenderDevice::DestroyDiscarded() {
    if (Discarded().empty()) return;
    for (SDL_Texture* texture : Discarded()) SDL_DestroyTexture(texture);
    Discarded().clear();
    _destroyedHeld = true;
}

void SdlRenderDevice::LetDestroyedGo() {
    if (!std::exchange(_destroyedHeld, false)) return;
    // The driver keeps a destroyed texture's memory for as long as its last drawing state names it, until the next
    // drawing: a scene's pictures, destroyed as the next scene's are made, stood beside them at the change's frame
    // (15 MB of a lobby's). A pixel drawn fully transparent changes nothing and lets them go before a texture is made;
    // a frame's own drawing does it otherwise, without a drawing more.
    constexpr SDL_FRect kPixel{0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRectF(_renderer, &kPixel);
    SDL_RenderFlush(_renderer);
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, bool inACopy) : _renderer(renderer) {
    if (!renderer) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
    if (inACopy) _keepsPicture = false;
}

std::vector<SdlRenderDevice::Shown> SdlRenderDevice::CopiesShown() {
    std::vector<Shown> shown;
    for (const SdlCopy* copy : AllCopies()) {
        if (copy->texture && !copy->vacated && !copy->resting) shown.push_back({copy->owner, copy->owner->IsSpare()});
    }
    return shown;
}

SdlRenderDevice::Held SdlRenderDevice::Copies() {
    return held;
}

void SdlRenderDevice::Place(SDL_Point origin, Color surround) {
    _origin = origin;
    _surround = surround;
}

SDL_Rect SdlRenderDevice::Area() const {
    return {_origin.x, _origin.y, Screen::Width(), Screen::Height()};
}

void SdlRenderDevice::SetDrawColor(Color color) {
    const auto [r, g, b, a] = Color32::From(color);
    SDL_SetRenderDrawColor(_renderer, r, g, b, SDL_ALPHA_OPAQUE);
}

bool SdlRenderDevice::PrepareAhead(Texture& texture) {
    const SDL_Point size{texture.Width(), texture.Height()};
    if (dynamic_cast<SdlCopy*>(texture.deviceCopy.get()) || !WarmRoom::Works() || RoomBytes(size) < kWarmFrom ||
        VacantOf(size) != Vacancies().end()) {
        Uploaded(texture);
        return true;
    }
    if (!RoomFor(texture, false).IsWarm()) return false;
    Uploaded(texture);
    return true;
}

void SdlRenderDevice::Expect(const Texture& texture) {
    const SDL_Point size{texture.Width(), texture.Height()};
    if (dynamic_cast<SdlCopy*>(texture.deviceCopy.get()) || !WarmRoom::Works() || RoomBytes(size) < kWarmFrom ||
        VacantOf(size) != Vacancies().end()) {
        return;
    }
    RoomFor(texture, true);
}

// Each texture gets a room of its own: two towers' atlases may be of one size, and the first made would else take the
// room readied for the second.
WarmRoom& SdlRenderDevice::RoomFor(const Texture& texture, bool expected) {
    const auto found = std::ranges::find(_rooms, &texture, &Room::owner);
    if (found != _rooms.end()) {
        found->unaskedDraws = 0;
        return *found->room;
    }
    // Textures are made ahead one at a time: one asked for since stands for a design that is no longer wanted.
    if (!expected) std::erase_if(_rooms, [](const Room& room) { return !room.expected; });
    // The longest unasked goes first.
    if (_rooms.size() == kMostRooms) _rooms.erase(_rooms.begin());
    const SDL_Point size{texture.Width(), texture.Height()};
    return *_rooms.emplace_back(Room{&texture, size, expected, std::make_unique<WarmRoom>(RoomBytes(size))}).room;
}

SDL_Texture* SdlRenderDevice::Uploaded(Texture& texture) {
    PixelRect changed = texture.TakeChanges();
    auto* resting = dynamic_cast<SdlCopy*>(texture.restingCopy.get());
    if (!dynamic_cast<SdlCopy*>(texture.deviceCopy.get()) && resting && resting->Holds()) {
        // Still here from before it was kept as its source: nothing to make, and only what changed since to send.
        resting->Wake();
        texture.deviceCopy = std::move(texture.restingCopy);
    } else if (!dynamic_cast<SdlCopy*>(texture.deviceCopy.get())) {
        // A texture not yet here, or one that another device holds.
        texture.restingCopy.reset();
        DestroyDiscarded();
        SDL_Texture* created = nullptr;
        const auto create = [&] {
            created = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                        texture.Height());
        };
        const auto vacant = VacantOf({texture.Width(), texture.Height()});
        // Its own room, else one readied for another texture of its size.
        auto room = std::ranges::find(_rooms, &texture, &Room::owner);
        if (room == _rooms.end()) {
            room = std::ranges::find_if(_rooms, [&texture](const Room& each) {
                return each.size.x == texture.Width() && each.size.y == texture.Height();
            });
        }
        const bool reused = vacant != Vacancies().end(), warm = room != _rooms.end() && !reused;
        if (reused) {
            created = (*vacant)->Vacate();
            // Its own room is not needed now.
            if (room != _rooms.end() && room->owner == &texture) {
                _rooms.erase(room);
                _giveBackIn = kGiveBackAfterDraws;
            }
        } else if (warm) {
            const std::unique_ptr<WarmRoom> taken = std::move(room->room);
            _rooms.erase(room);
            LetDestroyedGo();
            taken->Use(create);
        } else {
            LetDestroyedGo();
            create();
        }
        if (!created)
            Log::Error("Cannot make a {} x {} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
        SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        texture.deviceCopy = std::make_unique<SdlCopy>(created, texture);
        static_cast<SdlCopy&>(*texture.deviceCopy).warm = warm;
        // The driver may have found other room; the warm room is then left over.
        if (warm) _giveBackIn = kGiveBackAfterDraws;
        changed = {0, 0, texture.Width(), texture.Height()};
    }
    SDL_Texture* copy = static_cast<SdlCopy&>(*texture.deviceCopy).texture;
    if (!changed.IsEmpty()) {
        const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
        const auto [rows, pitch] = texture.Rows(changed, _rows);
        SDL_UpdateTexture(copy, &area, rows, pitch);
        texture.ReleasePixels();
        // A whole glyph atlas goes up after it grows; the room for it need not stay.
        if (_rows.capacity() > kLastingRows) _rows = std::vector<Color32>();
    }
    return copy;
}

void SdlRenderDevice::Sample(Texture::DeviceCopy& copy, bool nearest) {
    auto& sdl = static_cast<SdlCopy&>(copy);
    if (sdl.nearest == nearest) return;
    // The renderer sets a texture's sampling at once, while the calls before it wait in its queue.
    SDL_RenderFlush(_renderer);
    SDL_SetTextureScaleMode(sdl.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    sdl.nearest = nearest;
}

void SdlRenderDevice::Ready(const DrawList& list) {
    const auto vertices = list.Vertices();
    _sent.clear();
    // The pictures new to the device whose pixels are still to be made are made side by side, on other threads: one
    // after another on this one, the three grey pictures of a popup's two pale buttons took its frame 12 ms.
    for (const DrawCall& call : list.Calls()) {
        Texture* source = call.paint.texture;
        if (source && !dynamic_cast<SdlCopy*>(source->deviceCopy.get())) source->DecodeAhead();
    }
    for (const DrawCall& call : list.Calls()) {
        Texture* source = call.paint.texture;
        SDL_Texture* texture = source ? Uploaded(*source) : nullptr;
        // Decided on all of the call's triangles, so that each area samples as the whole frame would, and no texture
        // changes its sampling between areas, which would flush the renderer's queue each time.
        bool nearest = texture != nullptr;
        if (texture) {
            const Vec2 size(source->Width(), source->Height());
            const auto indices = list.Indices(call);
            for (size_t i = 0; nearest && i + 2 < indices.size(); i += 3) {
                nearest = TexelForPixel(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], size);
            }
        }
        const auto blend = call.opaque                               ? SDL_BLENDMODE_NONE
                           : call.paint.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                     : SDL_BLENDMODE_BLEND;
        _sent.push_back({texture, blend, nearest});
    }
}

// SDL checks every vertex it is given, so a call gets only the stretch that it uses. `indices` are made relative to it.
void SdlRenderDevice::Send(SDL_Texture* texture, std::span<const Vertex> vertices, std::vector<int>& indices) {
    const auto [first, last] = std::ranges::minmax(indices);
    for (int& index : indices) index -= first;
    const Vertex& start = vertices[first];
    ++_calls;
    SDL_RenderGeometryRaw(_renderer, texture, &start.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&start.color), sizeof(Vertex), &start.uv.x, sizeof(Vertex),
                          last - first + 1, indices.data(), int(indices.size()), sizeof(int));
}

// Around the triangle whose first index is `at`.
static Rect BoxOf(std::span<const Vertex> vertices, std::span<const int> indices, std::size_t at) {
    const Vec2 a = vertices[indices[at]].position, b = vertices[indices[at + 1]].position,
               c = vertices[indices[at + 2]].position;
    return Rect::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
}

// How the list's calls would be drawn only within `areas`, rounded out to whole pixels: each call's triangles cut to
// them on the processor and given in one call, since the renderer sets up every call that it is given, and triangles
// that reach no area left out, since it sets up every triangle too. A triangle cut along an edge that is neither
// upright nor level no longer meets the pixels just where it does whole: the cut corners lie a hair off its edge. Such
// a triangle across an area's border is drawn whole instead, under a scissor, in each area that it reaches; the run
// of the call's triangles that it falls in is split off for that, so that the call's order holds in every pixel and
// only the few turned triangles on the borders cost calls of their own. Answers the calls that this takes.
int SdlRenderDevice::PlanAreas(const DrawList& list, std::span<const Rect> areas) {
    _clips.clear();
    for (const Rect& area : areas) AddApart(_clips, Rect::Between(glm::floor(area.Min()), glm::ceil(area.Max())));
    _cut.clear();
    _scissored.clear();
    _runs.clear();
    _planned.clear();
    const auto vertices = list.Vertices();
    int calls = 0;
    for (const DrawCall& call : list.Calls()) {
        _planned.push_back({_runs.size(), 0});
        _near.clear();
        for (const Rect& clip : _clips) {
            if (call.bounds.Overlaps(clip)) _near.push_back(clip);
        }
        if (_near.empty()) continue;
        const auto indices = list.Indices(call);
        const std::size_t cutStart = _cut.size();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            const Rect box = BoxOf(vertices, indices, i);
            const std::size_t cutFrom = _cut.size();
            bool scissored = false;
            for (std::size_t each = 0; each < _near.size() && !scissored; ++each) {
                if (!box.Overlaps(_near[each])) continue;
                const ClippedTriangle piece(a, b, c, _near[each]);
                const auto corners = piece.Corners();
                scissored = !(corners.size() == 3 && corners[0].position == a.position &&
                              corners[1].position == b.position && corners[2].position == c.position) &&
                            !IsUpright(a, b, c);
                for (std::size_t k = 2; k < corners.size(); ++k) {
                    _cut.insert(_cut.end(), {corners[0], corners[k - 1], corners[k]});
                }
            }
            if (scissored) _cut.resize(cutFrom);
            if (!scissored && _cut.size() == cutFrom) continue;
            const std::size_t at = scissored ? _scissored.size() : cutFrom;
            if (_runs.size() == _planned.back().firstRun || _runs.back().scissored != scissored)
                _runs.push_back({scissored, at, 0});
            if (scissored) _scissored.insert(_scissored.end(), indices.begin() + i, indices.begin() + i + 3);
            _runs.back().count = (scissored ? _scissored.size() : _cut.size()) - _runs.back().first;
        }
        // Split at many turned triangles on borders, a call may take more calls than drawn whole in each area.
        const auto ownCalls = [&](std::span<const Run> runs) {
            int made = 0;
            for (const Run& run : runs) {
                if (!run.scissored) {
                    ++made;
                    continue;
                }
                for (const Rect& clip : _near) {
                    _reaching.clear();
                    AddScissored(list, run, clip);
                    made += !_reaching.empty();
                }
            }
            return made;
        };
        Planned& plan = _planned.back();
        int made = ownCalls(std::span(_runs).subspan(plan.firstRun));
        if (std::ranges::any_of(std::span(_runs).subspan(plan.firstRun), &Run::scissored)) {
            const Run whole{true, _scissored.size(), indices.size()};
            _scissored.insert(_scissored.end(), indices.begin(), indices.end());
            if (const int wholeMade = ownCalls({&whole, 1}); wholeMade <= made) {
                _cut.resize(cutStart);
                _runs.resize(plan.firstRun);
                _runs.push_back(whole);
                made = wholeMade;
            } else {
                _scissored.resize(whole.first);
            }
        }
        plan.runCount = _runs.size() - plan.firstRun;
        calls += made;
    }
    return calls;
}

// Into `_reaching`, the triangles of the run that reach `clip`.
void SdlRenderDevice::AddScissored(const DrawList& list, const Run& run, const Rect& clip) {
    const auto indices = std::span<const int>(_scissored).subspan(run.first, run.count);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (BoxOf(list.Vertices(), indices, i).Overlaps(clip))
            _reaching.insert(_reaching.end(), indices.begin() + i, indices.begin() + i + 3);
    }
}

// The list's background and calls, all of them or only within the areas of the last `PlanAreas`; `Ready` comes
// first.
void SdlRenderDevice::Fill(const DrawList& list, bool inAreas) {
    _destroyedHeld = false;
    SetDrawColor(list.Background());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    _bare.clear();
    for (const Rect& bare : list.Bare()) {
        if (!inAreas) _bare.push_back({bare.x, bare.y, bare.width, bare.height});
        for (const Rect& clip : inAreas ? std::span<const Rect>(_clips) : std::span<const Rect>()) {
            if (const Rect in = bare.Intersection(clip); !in.IsEmpty())
                _bare.push_back({in.x, in.y, in.width, in.height});
        }
    }
    SDL_RenderFillRectsF(_renderer, _bare.data(), int(_bare.size()));
    const auto vertices = list.Vertices();
    const auto calls = list.Calls();
    for (std::size_t each = 0; each < calls.size(); ++each) {
        const DrawCall& call = calls[each];
        const Sent& sent = _sent[each];
        const auto ready = [&] {
            if (sent.texture) {
                Sample(*call.paint.texture->deviceCopy, sent.nearest);
                SDL_SetTextureBlendMode(sent.texture, sent.blend);
            } else {
                SDL_SetRenderDrawBlendMode(_renderer, sent.blend);
            }
        };
        if (!inAreas) {
            const auto indices = list.Indices(call);
            if (indices.empty()) continue;
            _reaching.assign(indices.begin(), indices.end());
            ready();
            Send(sent.texture, vertices, _reaching);
            continue;
        }
        const Planned& plan = _planned[each];
        for (const Run& run : std::span(_runs).subspan(plan.firstRun, plan.runCount)) {
            if (!run.scissored) {
                ready();
                const Vertex& start = _cut[run.first];
                ++_calls;
                SDL_RenderGeometryRaw(_renderer, sent.texture, &start.position.x, sizeof(Vertex),
                                      reinterpret_cast<const SDL_Color*>(&start.color), sizeof(Vertex), &start.uv.x,
                                      sizeof(Vertex), int(run.count), nullptr, 0, 0);
                continue;
            }
            for (const Rect& clip : _clips) {
                _reaching.clear();
                AddScissored(list, run, clip);
                if (_reaching.empty()) continue;
                const SDL_Rect scissor{int(clip.x), int(clip.y), int(clip.width), int(clip.height)};
                SDL_RenderSetClipRect(_renderer, &scissor);
                ready();
                Send(sent.texture, vertices, _reaching);
            }
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
    }
}

// A copy of the screen's area that can be drawn into; false when the renderer cannot keep one.
bool SdlRenderDevice::KeepReady(const SDL_Rect& area) {
    int width = 0, height = 0;
    if (_kept && SDL_QueryTexture(_kept, nullptr, nullptr, &width, &height) == 0 && width == area.w &&
        height == area.h) {
        return true;
    }
    if (_kept) SDL_DestroyTexture(_kept);
    _keptValid = false;
    _kept = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!_kept) return false;
    SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_kept, SDL_ScaleModeNearest);
    return true;
}

// Two frames of two colours that nobody can tell apart, the second read back once it is shown: a renderer whose
// target keeps its pixels through a present answers with the second everywhere.
bool SdlRenderDevice::KeepsItsPicture() {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_RenderSetViewport(_renderer, nullptr);
    constexpr Uint8 kFirst = 1, kSecond = 2;
    for (const Uint8 blue : {kFirst, kSecond}) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, blue, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
    }
    for (const SDL_Point point :
         {SDL_Point{0, 0}, {width - 1, 0}, {width / 2, height / 2}, {0, height - 1}, {width - 1, height - 1}}) {
        const SDL_Rect at{point.x, point.y, 1, 1};
        Color32 pixel{};
        if (SDL_RenderReadPixels(_renderer, &at, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) != 0) return false;
        if (pixel.r != 0 || pixel.g != 0 || pixel.b != kSecond) return false;
    }
    return true;
}

bool SdlRenderDevice::Draw(const DrawList& list) {
    LetUnusedSparesGo(list);
    DestroyDiscarded();
    if (std::exchange(warmCopiesGone, 0) > 0) _giveBackIn = kGiveBackAfterDraws;
    if (_giveBackIn > 0 && --_giveBackIn == 0) SystemInfo::GiveBackFreeMemory();
    if (std::erase_if(_rooms, [](Room& room) { return ++room.unaskedDraws > kRoomKeptDraws; }) > 0) {
        _giveBackIn = kGiveBackAfterDraws;
    }
    for (SdlCopy* vacant : std::vector(Vacancies())) {
        if (++vacant->unaskedDraws <= kVacantDraws) continue;
        Discarded().push_back(vacant->Vacate());
        _giveBackIn = kGiveBackAfterDraws;
    }
    if (!_keepsPicture) {
        _keepsPicture = KeepsItsPicture();
        Log::Info("The screen {} its picture from one frame to the next", *_keepsPicture ? "keeps" : "does not keep");
    }
    const SDL_Rect area = Area();
    const bool sameSize = _drawnSize.x == area.w && _drawnSize.y == area.h;
    // Drawn into a kept copy, the changes cost the copy's drawing onto the screen besides: that pays only while they
    // are a small part of it. Straight onto a screen that keeps its picture, what stayed is never drawn, so a drag
    // of the tower over a background that holds still draws a fifth less.
    const float wholeFrom = *_keepsPicture ? kWholeFromOnAKeptScreen : kWholeFromInACopy;
    Damage damage =
        _stale || !sameSize ? Damage{.whole = true} : FindDamage(_drawn, list, Vec2(area.w, area.h), wholeFrom);
    _drawn = list;
    _drawnSize = {area.w, area.h};
    _stale = false;
    _paintedHow = Painted::Nothing;
    _paintedBase = _redrawn = 0;
    _calls = 0;
    if (damage.IsNone()) return false;

    const bool surrounded = area.x > 0 || area.y > 0;
    const auto surround = [&] {
        SDL_RenderSetViewport(_renderer, nullptr);
        SetDrawColor(_surround);
        SDL_RenderClear(_renderer);
        SDL_RenderSetViewport(_renderer, &area);
    };
    for (const Rect& part : damage.areas) _redrawn += double(part.width) * part.height;
    bool whole = damage.whole || (!*_keepsPicture && !KeepReady(area));
    if (!whole) {
        // A call with a turned triangle across an area's border is made once in each area that it reaches, and the
        // renderer sets each of them up as it does a call of the whole frame: in many areas, such calls can cost more
        // than the pixels left alone save. Fewer, larger areas then take fewer calls, so the areas are joined, two by
        // two, only until they cost less than the whole frame: a figure that bobs far from the tower being dragged
        // costs the scenery's calls a few more times, not the whole screen.
        const double screen = double(area.w) * area.h, painted = PaintedPixels(list);
        const auto wholeCalls =
            std::ranges::count_if(list.Calls(), [](const DrawCall& call) { return call.indexCount > 0; });
        const double wholeCost = painted + double(wholeCalls) * kCallScreens * screen;
        const auto dearer = [&](std::span<const Rect> areas) {
            double pixels = 0;
            for (const Rect& each : areas) pixels += double(each.width) * each.height;
            return pixels / screen * painted + double(PlanAreas(list, areas)) * kCallScreens * screen > wholeCost;
        };
        whole = dearer(damage.areas);
        for (std::vector<Rect> fewer = damage.areas; whole && JoinToHalf(fewer, wholeFrom * screen);) {
            if (dearer(fewer)) continue;
            whole = false;
            damage.areas = fewer;
            _redrawn = 0;
            for (const Rect& part : damage.areas) _redrawn += double(part.width) * part.height;
        }
    }
    Ready(list);
    if (whole) {
        _keptValid = false;
        _paintedHow = Painted::Whole;
        _redrawn = double(area.w) * area.h;
        SDL_RenderSetViewport(_renderer, &area);
        if (surrounded) surround();
        Fill(list, false);
        return true;
    }
    if (*_keepsPicture) {
        // The last frame is still there, surround and all.
        _paintedHow = Painted::Areas;
        _paintedAreas = damage.areas;
        SDL_RenderSetViewport(_renderer, &area);
        Fill(list, true);
        return true;
    }

    SDL_SetRenderTarget(_renderer, _kept);
    SDL_RenderSetViewport(_renderer, nullptr);
    _paintedBase = double(area.w) * area.h;
    if (!_keptValid) {
        Fill(list, false);
        _paintedHow = Painted::Whole;
    } else {
        _paintedHow = Painted::Areas;
        _paintedAreas = damage.areas;
        Fill(list, true);
    }
    _keptValid = true;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetViewport(_renderer, &area);
    if (surrounded) surround();
    SDL_RenderCopy(_renderer, _kept, nullptr, nullptr);
    return true;
}

double SdlRenderDevice::LastPainted() const {
    switch (_paintedHow) {
        case Painted::Nothing: return 0;
        case Painted::Areas: return _paintedBase + PaintedPixels(_drawn, _paintedAreas);
        case Painted::Whole: return _paintedBase + PaintedPixels(_drawn);
    }
    return 0;
}

void SdlRenderDevice::LetGo() {
    for (const DrawCall& call : _drawn.Calls()) {
        if (call.paint.texture) call.paint.texture->deviceCopy.reset();
    }
    while (!Vacancies().empty()) Discarded().push_back(Vacancies().back()->Vacate());
    // The renderer finishes what it was asked to draw before it destroys a texture that the drawing uses.
    DestroyDiscarded();
    // A software driver frees a texture's memory only once the drawing that last used it is over, which takes a
    // drawing after it: one pixel, read back.
    const SDL_Rect pixel{0, 0, 1, 1};
    Color32 read;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(_renderer, &pixel);
    SDL_RenderReadPixels(_renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &read, sizeof read);
    _stale = true;
}

std::shared_ptr<Texture> SdlRenderDevice::ReadPixels() {
    const SDL_Rect area = Area();
    std::vector<Color32> pixels(size_t(area.w) * area.h);
    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * int(sizeof(Color32)));
    for (Color32& pixel : pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return std::make_shared<Texture>(area.w, area.h, std::move(pixels));
}

} // namespace engine
