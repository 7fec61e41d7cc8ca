#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kd {

/// A program that runs beside the test, spoken to line by line. It is killed with this object.
class Process {
public:
    /// The path of one of the programs that are built beside the tests.
    static std::string Built(const std::string& name);

    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// Nothing once its output has ended.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;
    /// Ends its input and gives its exit code, or minus the signal that ended it.
    int Wait();
    int Id() const { return id_; }

private:
    int id_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

}  // namespace kd
