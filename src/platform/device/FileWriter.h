#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace kd {

/// Replaces files atomically on a worker thread, one at a time, so that the last request for a file always wins.
/// Files are written in the order of their last requests, so that one killed in between keeps the earlier ones.
/// Pending writes finish before it is destroyed. Reached as Shared<FileWriter>().
class FileWriter {
public:
    FileWriter();
    ~FileWriter();

    /// Returns at once. A failure is logged, and leaves the old file.
    void WriteLater(std::filesystem::path path, std::string content);
    /// Returns when this write and all earlier ones are done.
    void WriteNow(std::filesystem::path path, std::string content);
    void Flush();

private:
    struct Request {
        std::filesystem::path path;
        std::string content;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace kd
