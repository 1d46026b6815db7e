#pragma once

#include "layouts/kit/kit.h"

namespace KVRT {

class LockUI;
class LockedNoticeDisplay;

// A dark word that something is still locked, faded out until shown. It lets touches through.
LockedNoticeDisplay& AddLockedNotice(NodeArg parent, kit::Place place);
// Locks a tile until tutorial phase `unlockedAt` is done: its picture gives way to a padlock, and a press meanwhile
// shows `notice` instead of doing what the tile does.
template <class Lock>
Lock& LockTile(const kit::ButtonParts& tile, int unlockedAt, LockedNoticeDisplay& notice);

} // namespace KVRT
