#pragma once

#include <memory>

#include "core/app/common_behaviour.h"
#include "engine/canvas/image.h"
#include "ui/widgets/common_text.h"

namespace KVRT::UI {

// The sign on a button whose reward otherwise takes a video: the film, or the crown for a player who needs none,
// and with it the caption, where one speaks of the video. It asks the player's state whenever it shows, so a pass
// bought or run out changes it on every page.
class VideoSign : public CommonBehaviour {
public:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

    Ref<Image> _image;
    std::shared_ptr<Sprite> _film, _crown;
    Color _filmColor = Color::White(), _crownColor = Color::White();
    Ref<CommonText> _label; // none when the caption holds for both
    std::string _filmKey, _crownKey;

private:
    void Show();

    int _shown = -1; // 1 the film, 0 the crown

    WIRED(_image)
};

} // namespace KVRT::UI
