/*
 * Reads, replaces and moves whole files, and keeps the path of the player's data folder. `Write`
 * fills a draft beside the target, syncs it, renames it over the old file and then syncs the
 * folder. Failures come back as results, and a failed write also leaves its reason in
 * `lastWriteError`, which each thread has for itself. The folder has to be chosen before
 * `ClaimDataFolder`, which locks whichever one is current.
 */
#include "engine/platform/files.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/file_watch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& ChosenDataFolder() {
    // Never freed, so the reference stays valid for code that runs at exit.
    static auto* folder = new std::string;
    return *folder;
}

struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // A forked child inherits this object, and its exit must not delete the parent's folder.
        if (getpid() == owner) fs::remove_all(path, ignored);
    }

    // `mkdtemp` overwrites the X's in place, so `path` holds the real name once the constructor is
    // done.
    std::string path = fs::temp_directory_path() / "game-data-XXXXXX";
    pid_t owner = getpid();
};

thread_local std::error_code lastWriteError;

// Held from the rename to the end of the watch's call, so that the watch hears the writes in the order they landed.
std::mutex watchMutex;
FileWatch fileWatch;

bool Failed() {
    lastWriteError = std::error_code(errno, std::generic_category());
    return false;
}

bool WriteThrough(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return Failed();
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        // A write may take only part: of 10 bytes with 4 taken, the next round offers 6. An
        // interrupted one is tried again.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    // Bytes left over mean that the loop broke off, and `errno` is still that write's; the sync is
    // then skipped.
    const bool stored = (bytes.empty() || Failed()) && (fdatasync(file) == 0 || Failed());
    return (close(file) == 0 || Failed()) && stored;
}

// A rename is written to its folder, which has to reach the disk as well, or a power cut can bring the old file back.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

} // namespace

const std::string& Files::DataFolder() {
    if (ChosenDataFolder().empty()) {
        static const TemporaryFolder temporary;
        ChosenDataFolder() = temporary.path;
    }
    return ChosenDataFolder();
}

void Files::SetDataFolder(const fs::path& folder) {
    std::error_code ignored;
    const auto absolute = fs::absolute(folder, ignored).lexically_normal();
    // A final slash leaves an empty file name, so "/a/b/" becomes "/a/b".
    ChosenDataFolder() = absolute.has_filename() ? absolute : absolute.parent_path();
    CreateFolder(ChosenDataFolder());
}

bool Files::ClaimDataFolder() {
    // The lock lasts as long as the descriptor, which a browser that the game starts must not inherit.
    static int folder = -1;
    // Closing gives up the earlier lock; a second descriptor on the same folder would otherwise be
    // refused by this process's own.
    if (folder >= 0) close(folder);
    folder = open(DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system without locks must not keep the player out.
    return flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

const fs::path& Files::ContentFolder() {
    std::error_code ignored;
    // "/opt/game/bin/run" gives "/opt/game/assets".
    static const auto folder = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
    return folder;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A read that comes up short gives nothing, while an empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) CreateFolder(path.parent_path());
    // In the same folder, because a rename replaces a file in one step only within one file
    // system.
    const auto draft = fs::path(path) += ".new";
    lastWriteError.clear();
    std::error_code moved;
    if (WriteThrough(draft, bytes)) {
        const std::lock_guard watching(watchMutex);
        if (fs::rename(draft, path, moved); !moved) {
            SyncFolder(path.parent_path());
            // Called with `watchMutex` held, so the watch must not call `Write` or
            // `WatchFileWrites` itself.
            if (fileWatch) fileWatch(path, bytes);
            return true;
        }
    }
    // Set only when the rename failed; otherwise the reason noted by `WriteThrough` stands.
    if (moved) lastWriteError = moved;
    unlink(draft.c_str());
    return false;
}

void WatchFileWrites(FileWatch watch) {
    const std::lock_guard watching(watchMutex);
    fileWatch = std::move(watch);
}

std::error_code Files::LastWriteError() {
    return lastWriteError;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool Files::Delete(const fs::path& path) {
    std::error_code ignored;
    return fs::remove(path, ignored);
}

bool Files::CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by the error, since `create_directories` also returns false for a folder that is
    // already there.
    return !error;
}

} // namespace engine
