#pragma once

namespace KVRT {

// TODO(shop): stands in for its gold. Songs are the only other source and they cost gold, so a player who has run out
// is given what the next one lacks.
void GiveGoldForOneSong();

} // namespace KVRT
