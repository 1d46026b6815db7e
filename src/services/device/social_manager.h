#pragma once

#include "core/app/singletons.h"
#include "engine/base/time.h"

namespace KVRT {

// The social platform. This edition has none.
class SocialManager : public DontDestroyOnLoadObject<SocialManager> {
public:
    static SocialManager& Instance() { return InstanceOrCreate("SocialManager"); }

    void Init() {}
    void InitCallBack() {}
    void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
};

} // namespace KVRT
