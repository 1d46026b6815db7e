#pragma once

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace KVRT::play_field {

// Pops its node up whenever it is shown and, given a `stay` in seconds, shrinks it away again after that.
class Entrance : public Component {
public:
    explicit Entrance(float stay = 0) : _stay(stay) {}

    void OnEnable() override {
        constexpr float kInTime = 0.35f, kOutTime = 0.25f;
        _motion = Tween::Sequence(this).Append(Tween::Scale(this, 0, 1, kInTime).Ease(Ease::OutBack));
        if (_stay > 0) _motion.Insert(_stay, Tween::Scale(this, 0.f, kOutTime).Ease(Ease::InBack));
    }
    void OnDisable() override { _motion.Kill(); }

private:
    float _stay;
    Tween _motion;
};

} // namespace KVRT::play_field
