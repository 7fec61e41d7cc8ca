#include "platform/device/FileWriter.h"

#include <algorithm>

#include "platform/core/Files.h"

namespace kd {

FileWriter::FileWriter() : worker_(&FileWriter::Work, this) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void FileWriter::WriteLater(std::filesystem::path path, std::string content) {
    {
        const std::scoped_lock lock(mutex_);
        // A file asked for again goes to the back of the queue, so that files reach the disk in the order of
        // their latest requests: what was bought is written before the coins that paid for it.
        std::erase_if(pending_, [&path](const Request& waiting) { return waiting.path == path; });
        pending_.push_back({std::move(path), std::move(content)});
    }
    changed_.notify_all();
}

void FileWriter::WriteNow(std::filesystem::path path, std::string content) {
    WriteLater(std::move(path), std::move(content));
    Flush();
}

void FileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void FileWriter::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        const Request request = std::move(pending_.front());
        pending_.pop_front();
        writing_ = true;
        lock.unlock();
        WriteFileAtomically(request.path, request.content);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace kd
