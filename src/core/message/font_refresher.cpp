/*
 * Attaches a hidden helper component to a lasting object, which listens for the language change
 * and passes its texts to `RefreshFont`.
 */
#include "core/message/font_refresher.h"

#include "data/play_data/play_data_callback.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

class FontRefresher : public Component, public IPlayDataCallbackBase {
public:
    explicit FontRefresher(std::vector<Ref<Text>> texts) : _texts(std::move(texts)) {}

    void OnStart() override { AddPlayDataBaseCallback(); }
    PlayDataCallbacks DeclaredCallbacks() const override { return {LOBBY::CHANGE_LANGUAGE}; }
    void PlayDataResultCallback(PlayDataCode, PlayDataResult result) override {
        // A result other than the default one changes nothing, and neither does a message that
        // comes while the component is inactive.
        if (result == PlayDataResult{} && IsActiveSelf()) std::for_each(_texts.begin(), _texts.end(), RefreshFont);
    }

private:
    std::vector<Ref<Text>> _texts;
};

} // namespace

void RefreshFontsOnLanguageChange(Node& owner, std::vector<Ref<Text>> texts) {
    owner.Add<FontRefresher>(std::move(texts));
}

void RefreshFont(Ref<Text> text) {
    // A text that is not a `CommonText` is left as it is.
    if (const auto common = text.As<CommonText>()) common->RefreshFontData();
}

} // namespace KVRT
