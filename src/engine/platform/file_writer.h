#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Writes files on a thread of its own, so that a frame does not wait for the disk. Each file is written as
// `Files::Write` writes it, and the writes run in the order they were asked for.
class FileWriter {
public:
    // Why the write failed; empty when it worked.
    using Done = std::function<void(std::error_code)>;

    // Makes the file's bytes on the writer's thread, from what `make` holds: a large file's serialising then costs
    // the frame only what `make` copies. `room` is the last write's bytes, whose room they may take, so that a large
    // file written again takes no fresh pages; unless that room was far larger than those bytes, when it is given
    // back and `room` is empty.
    using Make = std::function<std::optional<std::string>(std::string room)>;

    // A write to the same path that has not begun yet is replaced, and its `done` never runs. `done` runs on the
    // main thread: at the start of a later frame, or in `Finish`.
    static void Write(std::filesystem::path path, std::string bytes, Done done);
    // The same, with bytes made on the writer's thread; when `make` answers nothing the file is left as it was and
    // `done` hears `invalid_argument`.
    static void Write(std::filesystem::path path, Make make, Done done);
    // Waits until every write asked for has ended, then runs their `done`.
    static void Finish();
    // Runs the `done` of the writes that have ended. The application calls it each frame.
    static void Collect();
};

} // namespace engine
