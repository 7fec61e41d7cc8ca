#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/device/FileWriter.h"
#include "support/TempFolder.h"

namespace kd {
namespace {

using testing::ElementsAre;

/// The names of the files that have been put in place in the folder since the watch began, in order.
std::vector<std::string> PutInPlace(int watch) {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            names.emplace_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names;
}

TEST(FileWriterTest, WritesFilesInTheOrderOfTheirLatestRequestsWithTheLatestContent) {
    TempFolder folder;
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.Path().c_str(), IN_MOVED_TO), 0);
    {
        FileWriter writer;
        // A long write keeps the worker busy while the others wait in the queue.
        writer.WriteLater(folder / "Large.json", std::string(1 << 24, ' '));
        writer.WriteLater(folder / "GameData.json", "1");
        writer.WriteLater(folder / "BikeSaveData.json", "1");
        writer.WriteLater(folder / "GameData.json", "2");
        writer.Flush();
    }
    EXPECT_THAT(PutInPlace(watch), ElementsAre("Large.json", "BikeSaveData.json", "GameData.json"));
    EXPECT_EQ(ReadFile(folder / "GameData.json"), "2");
    close(watch);
}

}  // namespace
}  // namespace kd
