#pragma once

namespace KVRT {

// Developer commands that tell a script outside the game what is on the screen.
void RegisterPlayCommands();

} // namespace KVRT
