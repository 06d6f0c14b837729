// Starting programs from tests: always with an argument vector, never through a shell.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vqrtest {

struct ProcessResult {
    int exitCode = -1; // -1 when killed or not started
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs argv[0] (looked up in PATH when it has no slash) and collects its output.
// A program still running at `timeout` is killed. `env` entries "NAME=value" are added to the
// environment, replacing inherited entries of the same name.
ProcessResult runProcess(const std::vector<std::string>& argv,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20),
                         const std::vector<std::string>& env = {});

// A long-running child (a server under test). Runs in its own process group,
// dies with the test process, and is stopped by the destructor at the latest.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // stdout and stderr go to `logFile`; `env` entries "NAME=value" replace or add to the environment.
    // Throws std::runtime_error when the program cannot be started.
    void start(const std::vector<std::string>& argv, const std::string& logFile,
               const std::vector<std::string>& env = {});
    pid_t pid() const { return pid_; }
    bool running();
    // SIGTERM to the group, then SIGKILL after `grace`; returns the exit status as waitpid gave it.
    int stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

private:
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int status_ = 0;
};

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "vqrtest");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
// Full path of a program found in PATH, or empty.
std::string findProgram(const std::string& name);
// Full path of a file of the source tree, given from its root ("sim/start.sh").
std::string sourcePath(const std::string& relative);

} // namespace vqrtest
