/*
 * Writes analytics and attribution events to one journal on the device. LocalAnalytics and
 * LocalAttribution hold references to the same shared EventJournal and LocalBackend, so what is
 * done to the journal through one service reaches the other. ResetData, for instance, erases the
 * journal that attribution also writes to.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/online/AnalyticsServices.h"
#include "platform/online/local/LocalBackend.h"

namespace kd {

/// "analytics.jsonl" in the data folder: a line of JSON for each event. When it is full it becomes
/// "analytics.1.jsonl", in place of the one before. Reached as Shared<EventJournal>().
class EventJournal {
public:
    // 524,288 bytes, in the signed type that streams use for offsets, so that a file position
    // compares with it directly.
    static constexpr std::streamoff MaxBytes = 512 * 1024;

    EventJournal();

    /// Nothing is written while this is false: the player has declined.
    bool allowed = true;

    void Append(const std::string& service, const std::string& event, const EventParameters& parameters = {});
    void Erase();

private:
    std::filesystem::path OlderPath() const;

    std::filesystem::path path_;
    std::ofstream file_;
};

class LocalAnalytics final : public AnalyticsService, public Tracked {
public:
    explicit LocalAnalytics(std::string name) : name_(std::move(name)) {}

    std::string Name() const override { return name_; }
    void CheckDependencies(Reply<DependencyStatus> reply) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeout(float seconds) override;
    void ResetData() override { journal_.Erase(); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    void LogCrashMessage(const std::string& message) override;
    void SetCrashKey(const std::string& key, const std::string& value) override;

    void FetchAndActivate(Reply<bool> reply) override;
    std::string RemoteValue(const std::string& key) const override;

private:
    LocalBackend& backend_ = Shared<LocalBackend>();
    EventJournal& journal_ = Shared<EventJournal>();
    std::string name_;
    // This switch belongs to the one service. The journal's `allowed` is separate, is set from the
    // player's consent, and is shared with attribution.
    bool collecting_ = true;
    std::map<std::string, std::string> remoteValues_;
};

class LocalAttribution final : public AttributionService {
public:
    std::string Name() const override { return "Attribution"; }
    void Start() override;
    bool IsStarted() const override { return started_; }
    // The service's name goes with each event because both services append to the same journal.
    void LogEvent(const std::string& name) override { journal_.Append(Name(), name); }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    LocalBackend& backend_ = Shared<LocalBackend>();
    EventJournal& journal_ = Shared<EventJournal>();
    bool started_ = false;
};

}  // namespace kd
