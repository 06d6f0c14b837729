#pragma once
// Starting other programs: by name through the search path, with an argument
// vector and never through a shell; the caller does not wait for them.
#include <functional>
#include <string>
#include <vector>

// Starts program with args (args exclude the program name). False when it
// could not be started, with the system's reason in *reason when given.
bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                  std::string* reason = nullptr);

using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& args,
                                          std::string& reason)>;

// Replaces how programs are started; an empty function restores the real
// start. Returns the starter installed before.
ProgramStarter SetProgramStarter(ProgramStarter starter);

// Records started programs instead of starting them, for its lifetime.
class ProgramStartRecorder {
public:
    struct Start {
        std::string Program;
        std::vector<std::string> Args;
    };
    explicit ProgramStartRecorder(bool result = true);
    ~ProgramStartRecorder();
    ProgramStartRecorder(const ProgramStartRecorder&) = delete;
    ProgramStartRecorder& operator=(const ProgramStartRecorder&) = delete;

    std::vector<Start> Starts;
    bool Result;        // what StartProgram reports while recording
    std::string Reason; // and the reason it gives when Result is false

private:
    ProgramStarter Previous;
};
