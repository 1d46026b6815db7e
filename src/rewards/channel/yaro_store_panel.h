#pragma once

#include "core/app/common_behaviour.h"

namespace engine {
class Text;
}

namespace KVRT {

// The channel's voucher store: skin chips (five a day), gold keys, a ticket and one more angel wing for today.
class YaroStorePanel : public CommonBehaviour {
public:
    static constexpr int kDailyLimit = 5;

    void YaroInitBuyDailyItem();
    bool YaroCanBuyDailyItem() const;
    void YaroBuyStoreItem(int code);

    void OnEnable() override { YaroInitBuyDailyItem(); }

private:
    void Confirm(int code);
};

// The player's vouchers: 999, then 1K, 2M and 3B.
class YaroSetCouponCoin : public CommonBehaviour {
public:
    static std::string Format(int count);
    void SetShow();

    void OnStart() override;
    void OnEnable() override { SetShow(); }
    void OnDestroy() override;

    Ref<Text> _text;

    WIRED(_text)
};

} // namespace KVRT
