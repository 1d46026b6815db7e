/*
 * Draws a sprite around its pivot, at its own world size unless another is set; only a set size
 * slices the border.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> sprite) : _sprite(std::move(sprite)) {}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->WorldSize() : Vec2(0));
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    if (!_sprite) return;
    const Rect rect = Rect::Between(-_sprite->pivot * Size(), (1.f - _sprite->pivot) * Size());
    if (_size && _sprite->HasBorder()) {
        mesh.AddSliced(*_sprite, rect, GetColor(), 1 / _sprite->pixelsPerUnit, _blend);
    } else {
        mesh.AddSprite(*_sprite, rect, GetColor(), {}, _blend);
    }
    const Vec2 flip{_flipX ? -1 : 1, _flipY ? -1 : 1};
    // The pivot lies at the origin, so changing the sign mirrors the picture about it.
    for (Vertex& vertex : mesh.vertices) vertex.position *= flip;
}

} // namespace engine
