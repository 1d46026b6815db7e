#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/tween/tween.h"
#include "rewards/channel/card_drawing_system.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}

// A drawn card on the result panel, face down until it is turned.
class YaroGachaCard : public CommonBehaviour {
public:
    using CardType = CardDrawingSystem::CardType;

    void SetCard(CardType type);
    // Only a card that is face down turns. Turning credits nothing.
    void Flip();
    bool IsFront() const { return isFront; }

    Ref<CommonButton> btn;
    Ref<Image> cardImage;
    std::vector<std::shared_ptr<Sprite>> frontSprites; // by card type
    std::shared_ptr<Sprite> backSprite;
    Ref<Node> hint; // asks for the turn; a turned card needs it no more

private:
    void ShowFront();

    CardType cardType = CardType::None;
    bool isFront = false;
    Tween _turn;

    WIRED(btn, cardImage)
};

// One line of the ten-draw's summary.
class YaroGachaResultCard : public CommonBehaviour {
public:
    void SetResultCard(CardDrawingSystem::CardType type, int number);

    Ref<Image> image;
    std::vector<std::shared_ptr<Sprite>> resultSprites; // by card type
    Ref<Text> numberText;

    WIRED(image, numberText)
};

// Shows a draw's cards face down. The draw credits them as it is made; a double by video credits them once more.
// Taking, or a double once paid, turns the cards, lets them be seen a moment and closes the panel.
class YaroGachaPanel : public CommonBehaviour {
public:
    using CardDrawResult = CardDrawingSystem::CardDrawResult;

    void ShowGachaResult(bool ten);
    // Credits the single or the ten-draw's result when it is still waiting, as a trade of its own.
    void SetGachaResult(bool ten);
    // The same as a step of the trade that draws the cards, so that no frame ends between a draw and its credit.
    void CreditWaiting(bool ten);
    void SetOneGachaCard();
    void SetTenGachaCard();
    void ClearCardDrawResultList() { cardDrawResults.clear(); }
    void AddCardDrawResultList(const CardDrawResult& result) { cardDrawResults.push_back(result); }

    void OneShowResultPanel();
    void TenShowResultPanel();
    void OneAdsDouble();
    void TenAdsDouble();
    void OneAdsDoubleCallBack();
    void TenAdsDoubleCallBack();
    void FlipAllCard();
    void ClosePanel();

    bool IsWaiting(bool ten) const { return !(ten ? theTenGachaEnd : theOneGachaEnd); }

    Ref<Node> oneObj, tenObj;
    Ref<YaroGachaCard> oneGachaCard;
    std::vector<Ref<YaroGachaCard>> gachaCards;
    Ref<CommonButton> oneSetBtn, oneAdsBtn, tenSetBtn, tenAdsBtn, closeBtn;
    std::vector<Ref<YaroGachaResultCard>> gachaResultCards;
    Ref<Node> summaryObj;

    CardDrawResult oneDrawResult;
    std::vector<CardDrawResult> cardDrawResults;

private:
    void ShowSummary();
    void TurnOne();
    void TurnTen();
    void EnableChoices(bool enabled);
    void Finish();

    bool theOneGachaEnd = true, theTenGachaEnd = true; // nothing waits to be credited
    std::array<CardDrawingSystem::CardShowResult, CardDrawingSystem::kKinds> _summary{};
    Task _finish;

    WIRED(oneObj, tenObj, oneGachaCard, gachaCards, oneSetBtn, oneAdsBtn, tenSetBtn, tenAdsBtn, closeBtn,
          gachaResultCards, summaryObj)
};

} // namespace KVRT
