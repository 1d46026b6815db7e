// A display that someone watches, whose device takes each picture's pixels as a real one does, and tells which.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace test {

class WatchedDisplay : public engine::Display {
public:
    // A texture as it went to the device: it may be gone since.
    struct Sent {
        const engine::Texture* texture;
        std::string scene;
        int width, height;
        // Its pixels were made as it went, on the frame's thread: they were neither at hand nor made ahead.
        bool madeThen;
    };
    struct Device : engine::RenderDevice {
        bool Draw(const engine::DrawList& list) override {
            for (const engine::DrawCall& call : list.Calls()) {
                if (call.paint.texture) Prepare(*call.paint.texture);
            }
            return true;
        }
        void Prepare(engine::Texture& texture) override {
            if (texture.deviceCopy) return;
            const bool madeThen = !texture.IsDecoded();
            texture.Pixels();
            texture.deviceCopy = std::make_unique<engine::Texture::DeviceCopy>();
            texture.ReleasePixels();
            sent.push_back({&texture, engine::Scenes::ActiveName(), texture.Width(), texture.Height(), madeThen});
        }
        void Expect(const engine::Texture& texture) override { expected.insert(&texture); }
        std::shared_ptr<engine::Texture> ReadPixels() override { return nullptr; }
        std::vector<Sent> sent;
        std::set<const engine::Texture*> expected;
    } device;
    bool IsWatched() const override { return true; }
    engine::RenderDevice& Device() override { return device; }
};

} // namespace test
