/*
 * Offers a look from the shop before a song and previews it. Open clears the last offer and starts
 * Init, which finds the recipe's theme or note skin, sets its preview running and only then shows
 * the window. Play and cancel both stamp the offered looks and go to Close, and play also leaves
 * its choice in GlobalValueUtility for the coming song. Close reports the answer through
 * `_onClosed` after Release has emptied the popup, so whatever the answer needs from the offer
 * must be read before that.
 */
#include "lobby/popups/collection_purchase_induce_popup.h"

#include "core/tasks/wait_second.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using AnimationType = MusicThemaInfoCSVData::AnimationType;
constexpr int kThemeRecipe = 1, kNoteSkinRecipe = 2, kSteps = GameMode::InGameThemaBGManager::kSteps;
// The pictures of a note skin that the preview takes turns with.
constexpr const char* kSkinPictures[] = {"tap_1", "tap_2", "tap_3", "hold_head"};

// Keeps the order of the row and passes over products that are not found or are of another type,
// so the result may be empty.
std::vector<const ShopProductInfoCSVData*> LooksOf(const ShopCSVData& row) {
    std::vector<const ShopProductInfoCSVData*> looks;
    for (const int index : row.ProductInfos) {
        const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index);
        const auto type = product ? ShopProductInfoType(product->ProductInfoType) : ShopProductInfoType::None;
        if (type == ShopProductInfoType::Thema || type == ShopProductInfoType::NoteSkin) looks.push_back(product);
    }
    return looks;
}

} // namespace

void CollectionPurchaseInducePopup::Open(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed) {
    // This comes before the fields are set, as it clears `_shopitem` and the data of the last
    // offer.
    Release();
    _recipeIndex = recipeIndex;
    _shopitem = shopitem;
    _onClosed = std::move(onClosed);
    // A set is previewed by its first theme. If its looks are a note skin with value 12 and a
    // theme with value 7, the recipe becomes 7; a set without a theme keeps the recipe that was
    // passed in.
    if (shopitem && shopitem->CollectionSet) {
        for (const auto* look : LooksOf(*shopitem)) {
            if (ShopProductInfoType(look->ProductInfoType) == ShopProductInfoType::Thema) {
                _recipeIndex = look->Value;
                break;
            }
        }
    }
    GetNode().SetActive(true);
    _initProcess.Stop();
    _initProcess = StartTask(Init());
}

Routine CollectionPurchaseInducePopup::Init() {
    co_await Wait::Frame();
    _playBtnOneTimePushCheck = false;
    _recipeData = RecipeInfoUtility::GetRecipeInfoData(_recipeIndex);
    DataManager::PlayerInfo.RecipeInfo.GetOrAddRecipeInfo(_recipeIndex);
    const std::string name = _recipeData ? LanguageUtility::GetDescription(_recipeData->RecipeNameCode) : "";
    if (_recipeData && _recipeData->Recipe == kNoteSkinRecipe) {
        _noteSkinData = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(_recipeIndex);
        _descTxt->SetText(LanguageUtility::GetDescriptionFormat("LOBBY_SPECIAL_CHANCE_TILE_TXT", name));
        if (_noteSkinData) NoteSkininit();
        _noteObj->SetActive(true);
        // Called even without skin data: the list of pictures is then empty and the preview does
        // not start.
        StartNoteSkinPreview();
    } else if (_recipeData && _recipeData->Recipe == kThemeRecipe) {
        _themaData = MusicThemaInfoUtility::GetThemaDataByRecipe(_recipeIndex);
        _themaObj->SetActive(true);
        if (_themaData) {
            _descTxt->SetText(LanguageUtility::GetDescriptionFormat("LOBBY_SPECIAL_CHANCE_THEME_TXT", name));
            // The cycle waits for the theme to be in place, because it reads the preview's theme
            // and spine.
            co_await _themaPreview->ShowThema(_themaData->Index);
            _themaCycle = StartTask(ThemaCycle());
        }
    }
    const int grade = _recipeData ? _recipeData->Grade : 0;
    // A grade of 3 lights stars 0, 1 and 2; a recipe that was not found lights none.
    for (int star = 0; star < std::ssize(_gradeStars); ++star) _gradeStars[star]->GetNode().SetActive(star < grade);
    co_await Wait::Frame();
    GlobalValueUtility::PlayMusicCount = 0;
    Show();
}

// A plain theme moves on with each loop of its step, a layered one every few seconds, adding to what is there.
Routine CollectionPurchaseInducePopup::ThemaCycle() {
    const Ref<GameMode::InGameThemaBGManager> preview = _themaPreview;
    // `step` is the step now on show, and the next one is set after the wait. The loop has no end
    // of its own; Release stops it.
    for (int step = 0;; step = (step + 1) % kSteps) {
        if (preview->Thema() && AnimationType(preview->Thema()->animationType) == AnimationType::Default) {
            // The animations are named from 1, so step 0 plays "1". A length of zero falls back to
            // the fixed wait, or the loop would race through the steps.
            const float loop = SpineUtility::GetAnimationTime(preview->_bgSpine, std::to_string(step + 1));
            co_await WaitSecond::Get(loop > 0 ? loop : _themaWaitTime);
        } else {
            co_await WaitSecond::Get(_themaWaitTime);
        }
        // A layered theme piles its steps up, so it is cleared after the last one, before step 0
        // begins again.
        if (step + 1 == kSteps && preview->IsLayered()) preview->ClearSpecialThemaAnimation();
        preview->SetStep((step + 1) % kSteps);
    }
}

// Needs `_noteSkinData` to be set. A picture that does not load is left out, so the list may be
// shorter than `kSkinPictures` and its indices need not match it.
void CollectionPurchaseInducePopup::NoteSkininit() {
    _useIconSprites.clear();
    for (const char* picture : kSkinPictures) {
        if (auto sprite = LoadSprite(fmt::format("Notes/{}/{}", _noteSkinData->PrefabName, picture))) {
            _useIconSprites.push_back(std::move(sprite));
        }
    }
    if (_useIconSprites.empty()) return;
    _noteSkinImg->GetNode().SetActive(true);
    _noteSkinImg->SetSprite(_useIconSprites.front());
}

// The even pictures on the first image and the odd ones on the second, each fading into the next.
void CollectionPurchaseInducePopup::StartNoteSkinPreview() {
    _previewSequence.Kill();
    const int count = int(_useIconSprites.size());
    // A single picture stays as the still image that NoteSkininit set.
    if (count < 2) return;
    _noteSkinImg->SetSprite(_useIconSprites[0]);
    _noteSkinImg->SetAlpha(1);
    _noteSkinImgSecond->GetNode().SetActive(true);
    _noteSkinImgSecond->SetSprite(_useIconSprites[1]);
    _noteSkinImgSecond->SetAlpha(0);
    // The positions are shared pointers so that they last from one loop of the sequence to the
    // next. With four pictures the first image goes 0, 2, 0 and the second 1, 3, 1; with three the
    // second stays on 1, and the player sees 0, 1, 2, 1.
    const auto a = std::make_shared<int>(0), b = std::make_shared<int>(1);
    const auto nextA = [a, count](CollectionPurchaseInducePopup& self) {
        *a = *a + 2 < count ? *a + 2 : 0;
        self._noteSkinImg->SetSprite(self._useIconSprites[*a]);
    };
    const auto nextB = [b, count](CollectionPurchaseInducePopup& self) {
        *b = *b + 2 < count ? *b + 2 : 1;
        self._noteSkinImgSecond->SetSprite(self._useIconSprites[*b]);
    };
    // With the default times of 1, a picture fades out in 0.5 seconds while the next comes in over
    // 0.33, and a whole loop takes 3 seconds. Each image changes its picture when its own fade out
    // is over, so the swap is not seen.
    const float out = _fadeTime * 0.5f, in = _fadeTime / 3;
    _previewSequence = Tween::Sequence(this)
                           .AppendInterval(_waitTime)
                           .Append(Tween::Alpha(_noteSkinImg, 0.f, out).OnComplete(Bind(this, nextA)))
                           .Join(Tween::Alpha(_noteSkinImgSecond, 1.f, in))
                           .AppendInterval(_waitTime)
                           .Append(Tween::Alpha(_noteSkinImgSecond, 0.f, out))
                           .Join(Tween::Alpha(_noteSkinImg, 1.f, in))
                           .AppendCallback(Bind(this, nextB))
                           .Loops(-1);
}

void CollectionPurchaseInducePopup::OnClickPlayMusic() {
    // The flag is shared with OnClose, so the first answer counts and a second tap does nothing.
    // Testing IsOpen first keeps a tap before the window is up from using the flag.
    if (!IsOpen() || std::exchange(_playBtnOneTimePushCheck, true)) return;
    // Stamping and the shop index come before Close, which can lead to Release and clear the offer
    // they read.
    StampRecipes(true);
    GlobalValueUtility::gSpecialChanceShopIndex = _shopitem ? _shopitem->Index : 0;
    Close(true);
}

void CollectionPurchaseInducePopup::OnClose() {
    if (!IsOpen() || std::exchange(_playBtnOneTimePushCheck, true)) return;
    StampRecipes(false);
    GlobalValueUtility::gSpecialChanceShopIndex = 0;
    Close(false);
}

// Marks the offered looks as answered today, and with `setLooks` puts them on the coming song.
void CollectionPurchaseInducePopup::StampRecipes(bool setLooks) {
    // In a set every look is stamped, not just the one previewed, and each product's value serves
    // as its recipe index. Without a set only `_recipeIndex` is stamped, and it counts as a theme
    // unless its recipe says note skin.
    auto& recipes = DataManager::PlayerInfo.RecipeInfo;
    const std::string now = DateTime::Now().ToString();
    const auto stamp = [&](int recipe, bool isTheme) {
        recipes.SetSpecialChanceTime(recipe, now);
        if (!setLooks) return;
        if (isTheme) {
            const auto* theme = MusicThemaInfoUtility::GetThemaDataByRecipe(recipe);
            GlobalValueUtility::gSpecialChanceThemaIndex = theme ? theme->Index : 0;
        } else if (const auto* skin = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(recipe)) {
            GlobalValueUtility::gSpecialChanceNoteSkinIndex = skin->Index;
        }
    };
    if (_shopitem && _shopitem->CollectionSet) {
        for (const auto* look : LooksOf(*_shopitem)) {
            stamp(look->Value, ShopProductInfoType(look->ProductInfoType) == ShopProductInfoType::Thema);
        }
    } else {
        stamp(_recipeIndex, !_recipeData || _recipeData->Recipe != kNoteSkinRecipe);
    }
}

void CollectionPurchaseInducePopup::Close(bool isPlay) {
    AnalyticsManager::Instance().LogEvent(
        fmt::format("{}{}", isPlay ? "Special_Chance_Play_" : "Special_Chance_Cancel_", _recipeIndex));
    const auto finish = [isPlay](CollectionPurchaseInducePopup& self) {
        self.GetNode().SetActive(false);
        // The callback is moved out and called last, so it may open this popup again without
        // Release wiping the new offer.
        const Action<bool> onClosed = std::exchange(self._onClosed, {});
        self.Release();
        if (onClosed) onClosed(isPlay);
    };
    if (IsOpen()) {
        Hide(Bind(this, finish));
    } else {
        // The popup may be closed while Init is still preparing it. There is nothing to hide then,
        // and Release stops Init before it can show the window.
        finish(*this);
    }
}

// The sequence and the tasks are stopped first: their callbacks index `_useIconSprites` and read
// the data that is cleared below. `_onClosed` is left alone, so its owner has to take it out or
// replace it.
void CollectionPurchaseInducePopup::Release() {
    _previewSequence.Kill();
    _initProcess.Stop();
    _themaCycle.Stop();
    _noteSkinImg->SetSprite(nullptr);
    _noteSkinImg->SetAlpha(1);
    _noteSkinImgSecond->SetSprite(nullptr);
    _noteSkinImgSecond->SetAlpha(0);
    _recipeData = nullptr;
    _themaData = nullptr;
    _noteSkinData = nullptr;
    _shopitem = nullptr;
    _useIconSprites.clear();
    _themaPreview->ClearSpecialThemaAnimation();
    SpineUtility::StopAnimations(_themaPreview->_bgSpine);
    _themaPreview->_bgSpine->GetNode().SetActive(false);
    _themaObj->SetActive(false);
    _noteObj->SetActive(false);
}

} // namespace KVRT
