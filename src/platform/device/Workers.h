#pragma once

#include <future>
#include <vector>

#include "platform/scene/Run.h"

namespace kd {

/// Runs slow work off the main loop. The work must touch nothing of the game. Reached as Shared<Workers>().
class Workers : public Facility {
public:
    /// Ask the future with IsReady from a later frame on. Dropping it does not wait.
    template <class Work>
    auto Start(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        running_.push_back(std::async(std::launch::async, std::move(task)));
        return result;
    }

    template <class T>
    static bool IsReady(const std::future<T>& result) {
        return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void BeginFrame() override { std::erase_if(running_, IsReady<void>); }
    bool IsWaitingForOutside() override {
        for (const auto& work : running_) work.wait();
        return false;
    }

private:
    std::vector<std::future<void>> running_;
};

}  // namespace kd
