#pragma once

#include <memory>
#include <optional>

#include "engine/render/drawable.h"

namespace engine {

// A sprite in the world, with its pivot on the node. Without a sprite it shows nothing.
class SpriteRenderer : public WorldRenderer {
public:
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = nullptr);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
    // In world units: the sprite's own until one is set. A set size stretches all but the sprite's border.
    Vec2 Size() const;
    void SetSize(Vec2 size) { Change(_size, std::optional(size)); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { Change(_flipX, flip); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { Change(_flipY, flip); }
    void SetBlend(BlendMode blend) { Change(_blend, blend); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::optional<Vec2> _size;
    BlendMode _blend = BlendMode::Normal;
    bool _flipX = false, _flipY = false;
};

} // namespace engine
