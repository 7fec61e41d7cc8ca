#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/online/Reply.h"

namespace kd {

KD_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

struct EventParameter {
    std::string name;
    std::variant<std::string, int, double> value;

    std::string Text() const;
};
using EventParameters = std::vector<EventParameter>;

/// The same parameters with every value as text.
EventParameters AsText(EventParameters parameters);

/// Named events, a crash-report log and remote configuration.
class AnalyticsService {
public:
    // The names that every such service knows.
    static constexpr const char* LoginEvent = "login";
    static constexpr const char* LevelUpEvent = "level_up";
    static constexpr const char* LevelParameter = "level";

    virtual ~AnalyticsService() = default;

    virtual std::string Name() const = 0;
    virtual void CheckDependencies(Reply<DependencyStatus> reply) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(float seconds) = 0;
    virtual void ResetData() = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;

    virtual void LogCrashMessage(const std::string& message) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;

    virtual void FetchAndActivate(Reply<bool> reply) = 0;
    /// Empty for a key that is unknown or not fetched.
    virtual std::string RemoteValue(const std::string& key) const = 0;
};

struct AdRevenue {
    std::string platform;
    std::string currency;
    double amount = 0;
};

/// Tells which campaign an install came from what became of it.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual std::string Name() const = 0;
    /// Throws std::runtime_error when it cannot start.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace kd
