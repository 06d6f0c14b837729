#include "platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap the child when it ends so that it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& args) {
    if (Starter()) return Starter()(program, args);
    return SpawnDetached(program, args);
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
    std::swap(Starter(), starter);
    return starter;
}

ProgramStartRecorder::ProgramStartRecorder(bool result)
    : Result(result),
      Previous(SetProgramStarter([this](const std::string& program, const std::vector<std::string>& args) {
          Starts.push_back({program, args});
          return Result;
      })) {}

ProgramStartRecorder::~ProgramStartRecorder() {
    SetProgramStarter(std::move(Previous));
}
