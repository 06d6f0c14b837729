#include "tests/support/SimulatedSwitch.h"

#include "tests/support/SnmpdServer.h"
#include "tests/support/UdpClient.h"

#include <filesystem>
#include <stdexcept>

namespace vqrtest {

SimulatedSwitch::SimulatedSwitch() = default;

SimulatedSwitch::~SimulatedSwitch() {
    stop();
}

std::string SimulatedSwitch::dataFile() {
    return sourcePath("sim/data/public.snmprec");
}

std::string SimulatedSwitch::rowsFile() {
    return sourcePath("sim/data/public.rows.json");
}

void SimulatedSwitch::start() {
    const std::string script = sourcePath("sim/start.sh");
    for (int attempt = 0; attempt < 3; ++attempt) {
        dir_ = std::make_unique<TempDir>("vqr-sim-test");
        // snmpsimd run as root switches to nobody, who must reach the run directory below this one.
        namespace fs = std::filesystem;
        fs::permissions(dir_->path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        port_ = freeUdpPort();
        // The script's run directory goes under our own, so nothing is left behind even if it is killed.
        child_.start({"/bin/bash", script, std::to_string(port_)}, dir_->file("output.log"),
                     {"TMPDIR=" + dir_->path()});
        if (waitUntilAnswering(port_, "public", child_, 100, std::chrono::milliseconds(200))) return;
        std::string why = logText();
        child_.stop();
        if (attempt == 2) throw std::runtime_error("sim/start.sh did not come up:\n" + why);
    }
}

void SimulatedSwitch::stop() {
    child_.stop();
}

std::string SimulatedSwitch::logText() const {
    return dir_ ? readFile(dir_->file("output.log")) : std::string();
}

} // namespace vqrtest
