#pragma once

#include <map>
#include <string>

namespace kd {

/// A small key-value store in the data folder. Every change is written. Reached as Shared<Preferences>().
class Preferences {
public:
    Preferences();

    bool Has(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace kd
