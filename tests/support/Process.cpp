/*
 * Starts a child program with its standard input and output on two pipes, and kills it on
 * destruction. WriteLine flushes, so that the child gets the line at once, and ReadLine blocks
 * until a whole line or the end of the output arrives. Wait closes the input and reaps the child,
 * after which Signal does nothing.
 */
#include "support/Process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kd {

std::string Process::Built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command) {
    // Writing to a child that has ended then fails with an error instead of killing the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("No pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // If this end stayed open here, ReadLine would not see the end of the output.
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("Could not start " + command[0]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
    std::fclose(output_);
}

void Process::WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), input_);
    std::fflush(input_);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output_); c != '\n'; c = std::fgetc(output_)) {
        if (c == EOF) return std::nullopt;
        line += char(c);
    }
    return line;
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

int Process::Wait() {
    if (input_) std::fclose(std::exchange(input_, nullptr));
    int status = 0;
    if (id_ != 0) waitpid(std::exchange(id_, 0), &status, 0);
    // Exit code 3 gives 3, death by SIGKILL gives -9, and a second call gives 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace kd
