/*
 * Runs external programs from tests without a shell. runProcess collects a short-lived program's
 * stdout and stderr through pipes until they close or a deadline passes. ChildProcess keeps a
 * long-running server in its own process group, logging to a file, and stops it with SIGTERM and
 * then SIGKILL. Both build an ExecPlan before fork, so the child only redirects descriptors and
 * calls execve. TempDir and the file helpers give each test a private directory that is removed
 * along with the TempDir.
 */
#include "tests/support/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vqrtest {

std::string findProgram(const std::string& name) {
    // A name containing a slash is returned as is, unchecked; an empty PATH entry means the
    // current directory, and an unset PATH falls back to /usr/bin:/bin.
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string full = (dir.empty() ? "." : dir) + "/" + name;
        if (::access(full.c_str(), X_OK) == 0) return full;
    }
    return {};
}

namespace {

using Clock = std::chrono::steady_clock;

// Everything the child needs is built before fork: after it only
// async-signal-safe calls are made.
struct ExecPlan {
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> envStore;
    std::vector<char*> argv;
    std::vector<char*> envp;

    ExecPlan(const std::vector<std::string>& a, const std::vector<std::string>& extraEnv) : args(a) {
        if (args.empty()) throw std::runtime_error("empty argument vector");
        program = findProgram(args[0]);
        if (program.empty()) throw std::runtime_error("program not found: " + args[0]);
        // argv and envp point into args and envStore, so their pointers are taken only after each
        // vector is complete, since a later push_back could move the strings; the plan must
        // outlive execve.
        for (std::string& s : args)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        // An inherited entry of the same name would come first, and getenv takes the first.
        auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
        // Inherited entries whose name also appears in extraEnv are dropped and extraEnv is
        // appended, so for example "MIBS=" replaces the caller's MIBS.
        for (char** e = environ; *e; ++e) {
            std::string_view name = nameOf(*e);
            if (std::none_of(extraEnv.begin(), extraEnv.end(),
                             [&](const std::string& x) { return nameOf(x) == name; }))
                envStore.emplace_back(*e);
        }
        for (const std::string& e : extraEnv)
            envStore.push_back(e);
        for (std::string& s : envStore)
            envp.push_back(s.data());
        envp.push_back(nullptr);
    }
};

int pidfdOpen(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// Waits for the child behind `pidfd` to exit, at most `timeout`; true when it did.
bool waitExit(int pidfd, std::chrono::milliseconds timeout) {
    pollfd p{pidfd, POLLIN, 0};
    // A pidfd becomes readable once its process exits, so a positive result means it ended within
    // the timeout and 0 means the time ran out.
    return ::poll(&p, 1, static_cast<int>(timeout.count())) > 0;
}

} // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                         const std::vector<std::string>& env) {
    ProcessResult result;
    ExecPlan plan(argv, env);
    int out[2] = {-1, -1}, err[2] = {-1, -1};
    auto fail = [&](const char* what) {
        int e = errno;
        for (int fd : {out[0], out[1], err[0], err[1]})
            if (fd >= 0) ::close(fd);
        throw std::runtime_error(std::string(what) + ": " + std::strerror(e));
    };
    // O_CLOEXEC keeps the original pipe ends out of the executed program; the dup2 copies on
    // descriptors 1 and 2 lack that flag and survive execve.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) fail("pipe");
    pid_t pid = ::fork();
    if (pid < 0) fail("fork");
    // In the child, the program is killed if the parent thread dies, stdin comes from /dev/null,
    // and a failed execve exits with 127.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execve(plan.program.c_str(), plan.argv.data(), plan.envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent's write ends are closed above, so read returns 0 once the program and its
    // descendants close theirs.
    auto deadline = Clock::now() + timeout;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[4096];
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        // A timed-out or interrupted poll goes back to the top, where the deadline is checked
        // again.
        if (::poll(fds, 2, static_cast<int>(left)) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // A read of 0 or an error ends that stream; open counts the streams still being read.
            ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    // The pipes closed, so the program is exiting; a timed-out one was killed.
    ::waitpid(pid, &status, 0);
    // exitCode stays -1 for a timed-out run or for one ended by a signal.
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

ChildProcess::~ChildProcess() {
    stop();
}

void ChildProcess::start(const std::vector<std::string>& argv, const std::string& logFile,
                         const std::vector<std::string>& env) {
    // One ChildProcess runs at most one program at a time; stop() or an observed exit resets pid_,
    // so start may be called again.
    if (pid_ > 0) throw std::runtime_error("child already started");
    ExecPlan plan(argv, env);
    int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) throw std::runtime_error("cannot open " + logFile);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(log);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, 0);
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::execve(plan.program.c_str(), plan.argv.data(), plan.envp.data());
        ::_exit(127);
    }
    ::close(log);
    ::setpgid(pid, pid); // also from here, so the group exists before any kill
    pid_ = pid;
    pidfd_ = pidfdOpen(pid);
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // Reaps the child once it has exited; any result other than 0 records status_ and clears pid_
    // and pidfd_, so later calls return false.
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    status_ = status;
    if (pidfd_ >= 0) ::close(pidfd_);
    pid_ = -1;
    pidfd_ = -1;
    return false;
}

int ChildProcess::stop(std::chrono::milliseconds grace) {
    if (!running()) return status_;
    ::kill(-pid_, SIGTERM);
    ::kill(pid_, SIGTERM);
    // Without a pidfd there is nothing to wait on, so SIGKILL follows SIGTERM at once; otherwise
    // it comes only after grace, 5 seconds by default.
    if (pidfd_ < 0 || !waitExit(pidfd_, grace)) {
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
    }
    ::waitpid(pid_, &status_, 0);
    // Whatever the program left behind in its group goes too.
    ::kill(-pid_, SIGKILL);
    if (pidfd_ >= 0) ::close(pidfd_);
    pid_ = -1;
    pidfd_ = -1;
    return status_;
}

TempDir::TempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + prefix + ".XXXXXX";
    // mkdtemp replaces the six X's in place and creates the directory with owner-only access.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    f << content;
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream all;
    // A file that cannot be opened yields an empty string, so a log that was never written reads
    // as empty.
    all << f.rdbuf();
    return all.str();
}

std::string sourcePath(const std::string& relative) {
    return std::string(VQR_SOURCE_DIR) + "/" + relative;
}

} // namespace vqrtest
