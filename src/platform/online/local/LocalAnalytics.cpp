/*
 * Records what the analytics and attribution services are told as lines of JSON in the data
 * folder, and answers their queries as the backend's conditions say. The services pass their name
 * with each entry to EventJournal, which opens its file when needed and sets it aside once it is
 * full.
 */
#include "platform/online/local/LocalAnalytics.h"

#include "platform/core/Format.h"
#include "platform/device/Device.h"

namespace kd {

EventJournal::EventJournal() : path_(Shared<Device>().dataFolder / "analytics.jsonl") {}

void EventJournal::Append(const std::string& service, const std::string& event, const EventParameters& parameters) {
    if (!allowed) return;
    JsonWriter line;
    line.BeginObject();
    line.Field("time", Shared<Device>().Now().ToString());
    line.Field("service", service);
    line.Field("event", event);
    line.Key("parameters");
    line.BeginObject();
    for (const EventParameter& parameter : parameters) {
        // Each value is passed on with its own type, so numbers are not turned into text first.
        std::visit([&](const auto& value) { line.Field(parameter.name, value); }, parameter.value);
    }
    line.EndObject();
    line.EndObject();

    // Opens the file for the first entry, and again after Erase or a full file has closed it.
    if (!file_.is_open()) file_.open(path_, std::ios::app | std::ios::ate);
    file_ << line.Text() << std::endl;
    // The file is open for appending, so the write position is also its size, earlier runs
    // included.
    if (file_.tellp() < MaxBytes) return;
    file_.close();
    std::error_code ignored;
    // Replaces the older file, so at most two are kept. If it fails, the next entry goes on in the
    // same file.
    std::filesystem::rename(path_, OlderPath(), ignored);
}

void EventJournal::Erase() {
    file_.close();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    std::filesystem::remove(OlderPath(), ignored);
}

std::filesystem::path EventJournal::OlderPath() const {
    // Gives "analytics.1.jsonl", next to the current file.
    return std::filesystem::path(path_).replace_extension("1.jsonl");
}

void LocalAnalytics::CheckDependencies(Reply<DependencyStatus> reply) {
    backend_.Answer(Life(), backend_.analytics, [this, reply](bool) {
        reply(backend_.analytics == Condition::Working ? DependencyStatus::Available
                                                       : DependencyStatus::UnavailableOther);
    });
}

void LocalAnalytics::SetSessionTimeout(float seconds) {
    journal_.Append(name_, "session_timeout", {{"seconds", double(seconds)}});
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Only named events heed this switch; crash entries and the session timeout are recorded
    // regardless of it.
    if (collecting_) journal_.Append(name_, name, parameters);
}

void LocalAnalytics::LogCrashMessage(const std::string& message) {
    journal_.Append(name_, "crash_log", {{"message", message}});
}

void LocalAnalytics::SetCrashKey(const std::string& key, const std::string& value) {
    journal_.Append(name_, "crash_key", {{key, value}});
}

void LocalAnalytics::FetchAndActivate(Reply<bool> reply) {
    backend_.Answer(Life(), backend_.remoteConfig, [this, reply](bool fetched) {
        const JsonValue values = Shared<Config>().At("remoteConfig");
        // A failed fetch leaves the earlier values as they were. A successful one overwrites the
        // keys it brings and keeps the others.
        for (const std::string& key : fetched ? values.Keys() : std::vector<std::string>()) {
            const JsonValue value = values[key];
            remoteValues_[key] = value.IsNumber() ? fmt::format("{}", value.AsNumber()) : value.AsString();
        }
        reply(fetched);
    });
}

std::string LocalAnalytics::RemoteValue(const std::string& key) const {
    const auto value = remoteValues_.find(key);
    return value == remoteValues_.end() ? "" : value->second;
}

// Only a failing service throws. In any other state but Working it returns normally with started_
// false, so callers have to ask IsStarted.
void LocalAttribution::Start() {
    if (backend_.attribution == Condition::Failing) throw std::runtime_error("The attribution service cannot start");
    started_ = backend_.attribution == Condition::Working;
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    journal_.Append(Name(), "ad_revenue",
                    {{"platform", revenue.platform}, {"currency", revenue.currency}, {"amount", revenue.amount}});
}

}  // namespace kd
