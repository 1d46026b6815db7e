#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// TODO(side buttons): the boosts and offers that float beside the tower. No layout places one yet.
class LobbySideButton : public CommonBehaviour {
public:
    virtual void Refresh() {}
};

class TicketBoostButton : public LobbySideButton {};
class AngleWindButton : public LobbySideButton {};
class OldVIPButton : public LobbySideButton {};

} // namespace KVRT
