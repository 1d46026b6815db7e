#pragma once

#include "arranger/arrangement.h"

namespace arranger {

// The arrangement as the Standard MIDI File that midi2chart reads.
MIDI::Bytes AuthoringFile(const Arrangement& arrangement);

} // namespace arranger
