#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

enum class SecretMusicPopType { None, Play, Icon };

// TODO(secret song): reveals a secret song. The top bar creates it from the template UI/SecretMusicPopup.
class SecretMusicPopup : public CommonBehaviour {
public:
    void Open(int musicidx, SecretMusicPopType type, Action<bool> onClosed) { onClosed(false); }
};

} // namespace KVRT
