/*
 * Starts programs either through a replaceable starter function or, when none is set, with
 * posix_spawnp, which searches PATH and passes on the process environment. Each spawned child gets
 * a detached thread that waits for it, so StartProgram returns at once and the child leaves no
 * zombie. SetProgramStarter swaps the one function-local starter. ProgramStartRecorder installs a
 * recording lambda when it is built and puts the previous starter back when it is destroyed, so
 * nested recorders must end in the reverse order from how they began.
 */
#include "platform/Process.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args, std::string& reason) {
    if (program.empty()) {
        reason = "no program name";
        return false;
    }
    // posix_spawnp expects the program as argv[0] and a null entry at the end, hence two slots
    // beyond args; the pointers stay valid because the strings outlive the call.
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
        reason = std::strerror(error);
        return false;
    }
    // Reap the child when it ends so that it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& args, std::string* reason) {
    std::string why;
    const bool started = Starter() ? Starter()(program, args, why) : SpawnDetached(program, args, why);
    if (!started && reason) *reason = why;
    return started;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
    std::swap(Starter(), starter);
    return starter;
}

// Starts, Result and Reason are declared before Previous, so they are already built when the
// lambda that uses them is installed; copying is deleted because the lambda holds this.
ProgramStartRecorder::ProgramStartRecorder(bool result)
    : Result(result), Reason("No such file or directory"),
      Previous(SetProgramStarter(
          [this](const std::string& program, const std::vector<std::string>& args, std::string& reason) {
              Starts.push_back({program, args});
              if (!Result) reason = Reason;
              return Result;
          })) {}

ProgramStartRecorder::~ProgramStartRecorder() {
    SetProgramStarter(std::move(Previous));
}
