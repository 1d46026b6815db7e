#include "engine/platform/file_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

struct Job {
    std::filesystem::path path;
    FileWriter::Make make;
    FileWriter::Done done;
};

struct Ended {
    FileWriter::Done done;
    std::error_code error;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable wake, ended;
    std::deque<Job> waiting;
    std::vector<Ended> finished;
    bool writing = false;
    bool started = false;
};

Writer* theWriter = nullptr;

// A room more than twice what its write needed goes back, beyond a small one: a save that shrank, such as a new game's
// after a tall tower's, would otherwise keep the tall one's room for the program's life.
constexpr std::size_t kSmallRoom = 64 * 1024;

bool IsFarLarger(const std::string& room) {
    return room.capacity() > kSmallRoom && room.capacity() > 2 * room.size();
}

void Work(Writer* writer) {
    // Started from the frame loop, the thread would share its real-time place; making and syncing a save is no
    // reason to go ahead of the machine's other work. Nor to take the core of the thread that woke it at a frame's
    // end: an ordinary thread just woken may be run there first, and a frame loop without real time waits for it.
    const sched_param usual{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &usual);
    std::string room;
    std::unique_lock lock(writer->mutex);
    for (;;) {
        writer->wake.wait(lock, [writer] { return !writer->waiting.empty(); });
        Job job = std::move(writer->waiting.front());
        writer->waiting.pop_front();
        writer->writing = true;
        lock.unlock();
        std::error_code error;
        if (auto bytes = job.make(std::move(room)); !bytes) {
            error = std::make_error_code(std::errc::invalid_argument);
        } else {
            if (!Files::Write(job.path, *bytes)) {
                error = Files::LastWriteError();
                if (!error) error = std::make_error_code(std::errc::io_error);
            }
            room = std::move(*bytes);
            // Assigned an empty string, a string keeps its room.
            if (IsFarLarger(room)) std::string().swap(room);
        }
        job.make = {};
        lock.lock();
        writer->writing = false;
        writer->finished.push_back({std::move(job.done), error});
        writer->ended.notify_all();
    }
}

Writer& TheWriter() {
    static const bool made = [] {
        theWriter = new Writer;
        // A forked child has no writing thread: it starts afresh and leaves what its parent was writing to the parent.
        pthread_atfork([] { theWriter->mutex.lock(); }, [] { theWriter->mutex.unlock(); },
                       [] { theWriter = new Writer; });
        return true;
    }();
    (void)made;
    return *theWriter;
}

} // namespace

void FileWriter::Write(std::filesystem::path path, std::string bytes, Done done) {
    Write(std::move(path),
          Make([bytes = std::move(bytes)](std::string) mutable { return std::optional(std::move(bytes)); }),
          std::move(done));
}

void FileWriter::Write(std::filesystem::path path, Make make, Done done) {
    Writer& writer = TheWriter();
    const std::lock_guard lock(writer.mutex);
    if (!std::exchange(writer.started, true)) std::thread(Work, &writer).detach();
    const auto same = std::ranges::find(writer.waiting, path, &Job::path);
    if (same == writer.waiting.end()) {
        writer.waiting.push_back({std::move(path), std::move(make), std::move(done)});
    } else {
        same->make = std::move(make);
        same->done = std::move(done);
    }
    writer.wake.notify_one();
}

void FileWriter::Finish() {
    if (!theWriter) return;
    {
        Writer& writer = TheWriter();
        std::unique_lock lock(writer.mutex);
        writer.ended.wait(lock, [&writer] { return writer.waiting.empty() && !writer.writing; });
    }
    Collect();
}

void FileWriter::Collect() {
    if (!theWriter) return;
    std::vector<Ended> due;
    {
        Writer& writer = TheWriter();
        const std::lock_guard lock(writer.mutex);
        due.swap(writer.finished);
    }
    for (auto& [done, error] : due) {
        if (done) Guarded("Written file", [&] { done(error); });
    }
}

} // namespace engine
