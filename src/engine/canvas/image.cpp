/*
 * Builds the mesh of a sprite or a plain colour over a node's rectangle. BuildMesh settles the
 * rectangle, picks the whole, linear or radial form by type and fill amount, and mirrors the
 * finished vertices last. The linear fill cuts down the whole form, so a sliced border stays where
 * it is while a gauge moves. A separate walk over built meshes starts decoding the textures they
 * use.
 */
#include "engine/canvas/image.h"

#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

Image::Image(std::shared_ptr<Sprite> sprite, Color color)
    : _sprite(std::move(sprite)), _type(_sprite && _sprite->HasBorder() ? Type::Sliced : Type::Simple) {
    SetColor(color);
}

void Image::SetFill(Fill fill, bool clockwise) {
    SetType(Type::Filled);
    Change(_fill, fill);
    Change(_clockwise, clockwise);
}

void Image::SetMirrored(bool horizontally, bool vertically) {
    Change(_mirror, Vec2(horizontally ? -1 : 1, vertically ? -1 : 1));
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite->size);
}

bool Image::IsSliced() const {
    return _sprite && _sprite->HasBorder() && _type != Type::Simple && !IsRadial();
}

Vec2 Image::NaturalSize() const {
    if (!_sprite) return {0, 0};
    // A sliced sprite needs room only for its borders: left 10 and right 12 at scale 2 ask for a
    // width of 44.
    return IsSliced() ? _sprite->border.Total() * _borderScale : _sprite->size;
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!_preserveAspect || !_sprite || IsSliced()) return rect;
    // The smaller ratio fits both ways: a 100 x 50 sprite in a 200 x 200 rectangle is doubled to
    // 200 x 100, then laid around the node's pivot.
    const Vec2 size = _sprite->size * std::min(rect.width / _sprite->size.x, rect.height / _sprite->size.y);
    const Vec2 pivot = GetNode().Pivot();
    return Rect::Between(-pivot * size, (1.f - pivot) * size);
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty()) return;

    if (_type != Type::Filled || _fillAmount >= 1) {
        AddWhole(mesh, rect);
    } else if (_fillAmount <= 0) {
        return;
    } else if (IsRadial()) {
        AddRadialFill(mesh, rect);
    } else {
        AddLinearFill(mesh, rect);
    }
    if (_mirror == Vec2(1)) return;
    // Mirrored after the fill is cut, so a fill from the left then grows from the right.
    for (Vertex& vertex : mesh.vertices) vertex.position = rect.Center() + (vertex.position - rect.Center()) * _mirror;
}

void Image::AddWhole(Mesh& mesh, const Rect& rect) const {
    if (IsSliced()) {
        mesh.AddSliced(*_sprite, rect, GetColor(), _borderScale, _blend);
    } else if (_sprite) {
        mesh.AddSprite(*_sprite, rect, GetColor(), {}, _blend);
    } else {
        mesh.Use({nullptr, _blend});
        mesh.AddQuad(rect, {0, 0}, {0, 0}, Color32::From(GetColor()));
    }
}

void Image::AddLinearFill(Mesh& mesh, const Rect& rect) const {
    const int axis = _fill == Fill::FromLeft || _fill == Fill::FromRight ? 0 : 1;
    // At a quarter full, 150 of a width of 200 is hidden: FromLeft takes it off the right edge,
    // FromRight off the left.
    const float hidden = rect.Size()[axis] * (1 - _fillAmount);
    Vec2 min = rect.Min(), max = rect.Max();
    if (_fill == Fill::FromLeft || _fill == Fill::FromBottom) {
        max[axis] -= hidden;
    } else {
        min[axis] += hidden;
    }

    // Kept between calls for its memory, so it still holds the last image until cleared.
    static Mesh whole;
    whole.Clear();
    AddWhole(whole, rect);
    // A moving gauge then never has to grow its mesh.
    mesh.vertices.reserve(whole.indices.size() * 2);
    mesh.indices.reserve(whole.indices.size() * 2);
    whole.ForEachSection([&](Paint paint, std::span<const int> indices) {
        mesh.Use(paint);
        const auto corner = [&](std::size_t i) -> const Vertex& { return whole.vertices[indices[i]]; };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            mesh.AddPolygon(
                ClippedTriangle(corner(i), corner(i + 1), corner(i + 2), Rect::Between(min, max)).Corners());
        }
    });
}

// A fan from the centre, through each corner that the sweep has passed.
void Image::AddRadialFill(Mesh& mesh, const Rect& rect) const {
    const Color32 color = Color32::From(GetColor());
    const auto at = [&](Vec2 fraction) {
        return Vertex{rect.Min() + fraction * rect.Size(), color, _sprite ? _sprite->Uv(fraction) : Vec2(0)};
    };
    // The start in turns clockwise from the top, 0.25 for RadialRight. This relies on the radial
    // values standing last in Fill, in clockwise order.
    const float start = float(int(_fill) - int(Fill::RadialTop)) / 4;
    const auto onRim = [&](float turns) {
        const float angle = (start + (_clockwise ? turns : -turns)) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger part pushes the point from a circle out to the rectangle's edge:
        // an eighth of a turn from the top lands on the corner (1, 1).
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // Centre, start, four corners and end make seven at most.
    std::array<Vertex, 7> fan{at({0.5f, 0.5f}), onRim(0)};
    std::size_t count = 2;
    // From the middle of any side the corners come at these turns. A fill of 0.5 passes two of
    // them, which gives five points in all.
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < _fillAmount) fan[count++] = onRim(corner);
    }
    fan[count++] = onRim(_fillAmount);
    mesh.Use({_sprite ? _sprite->texture.get() : nullptr, _blend});
    mesh.AddPolygon(std::span(fan).first(count));
}

void DecodeAheadWhatImagesDraw(const Node& root) {
    for (const auto& image : root.GetAllInChildren<Image>()) {
        const Mesh& mesh = image->GetMesh();
        mesh.ForEachSection([&](Paint paint, std::span<const int> indices) {
            // Plain colour is drawn without a texture and has nothing to decode.
            if (!paint.texture) return;
            // The whole grey form of a page is not made ahead: it would stand in memory beside the page.
            Texture* picture =
                image->IsGrey() ? GreyPartSampled(*paint.texture, mesh.vertices, indices) : paint.texture;
            if (picture && !picture->deviceCopy) picture->DecodeAhead();
        });
    }
}

} // namespace engine
