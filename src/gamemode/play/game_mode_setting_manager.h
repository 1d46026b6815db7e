#pragma once

#include "core/app/common_behaviour.h"
#include "engine/tween/ease.h"

namespace KVRT::GameMode {

// The tunable values of a play. Times are seconds.
class GameModeSettingManager : public CommonBehaviour {
public:
    int MusicRestartOffsetTiles() const { return _musicRestartOffsetTiles; }
    int MusicEndOffsetTiles() const { return _musicEndOffsetTiles; }
    float ReadyCountTime() const { return _readyCountTime; }
    int ClearModePhaseChangeAddBpmCount() const { return _phaseChangeAddBpmCount; }
    int SpeedUpChallengeModePhaseChangeAddBpmCount() const { return _speedUpChallengeModePhaseChangeAddBpmCount; }
    int MusicEndFirstAddBpmCount() const { return _musicEndFirstAddBpmCount; }
    int MusicEndDefaultAddBpmCount() const { return _musicEndDefaultAddBpmCount; }
    int EventChangeBpmTiles() const { return _eventChangeBpmTiles; }
    float ContinueChangeBpmTime() const { return _continueChangeBpmTime; }
    int ContinueStartBpm() const { return _continueStartBpm; }
    float ReverseTweenTime() const { return _reverseTweenTime; }
    Ease ReverseTweenType() const { return _reverseTweenType; }
    int StartReverseTick() const { return _startReverseTick; }
    float EncorePlayTime() const { return _encorePlayTime; }
    float EncoreSpeedUpDelay() const { return _encoreSpeedUpDelay; }
    float InflectStepBpm() const { return _inflectStepBpm; }
    float SpeedUpChallengeModeMaxAddBpm() const { return _speedUpChallengeModeMaxAddBpm; }

    int _musicRestartOffsetTiles = 3; // between two passes, from the third on
    int _musicEndOffsetTiles = 1;     // after the last note, before the chart counts as ended
    float _readyCountTime = 2;
    int _phaseChangeAddBpmCount = 3;
    int _speedUpChallengeModePhaseChangeAddBpmCount = 3;
    int _musicEndFirstAddBpmCount = 3;
    int _musicEndDefaultAddBpmCount = 3;
    int _eventChangeBpmTiles = 1; // the length of a step's tempo ramp
    float _continueChangeBpmTime = 2;
    int _continueStartBpm = 100;
    float _reverseTweenTime = 0.5f; // a continue's rewind
    Ease _reverseTweenType = Ease::OutQuad;
    int _startReverseTick = 720; // the run-up to the next note at a start, a resume and a continue
    float _encorePlayTime = 2;   // the rest at a chart's end
    float _encoreSpeedUpDelay = 0.5f;
    float _inflectStepBpm = 230; // from here on the tempo steps shrink
    float _speedUpChallengeModeMaxAddBpm = 12;
};

} // namespace KVRT::GameMode
