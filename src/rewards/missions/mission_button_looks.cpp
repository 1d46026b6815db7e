/*
 * Dresses a mission button for one state: the plate goes on the image, the caption and its two
 * colours on the label, and a missing image or label is skipped.
 */
#include "rewards/missions/mission_button_looks.h"

#include "data/queries/language_utility.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"

namespace KVRT {

void MissionButtonLook::ApplyTo(Ref<Image> image, Ref<Text> label, const std::string& key) const {
    // Without a plate the image keeps its sprite.
    if (image && plate) image->SetSprite(plate);
    if (!label) return;
    label->SetText(key.empty() ? std::string() : LanguageUtility::GetDescription(key));
    label->SetColor(text);
    if (const auto rim = label->GetNode().Get<Outline>()) rim->SetColor(outline);
}

} // namespace KVRT
