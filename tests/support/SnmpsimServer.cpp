/*
 * Runs an snmpsimd process for tests over its own temporary directory. The constructor creates the
 * data and cache subdirectories, and addData, addDataFile and alias fill the data directory with
 * one .snmprec file or symlink per community. start launches snmpsimd on a free loopback UDP port
 * and polls it with v2c GETs until it answers. When running as root, start also widens permissions
 * on the data files present at that moment. stop and the destructor end the child, and logText
 * returns its captured stderr.
 */
#include "tests/support/SnmpsimServer.h"

#include "tests/support/SnmpdServer.h"
#include "tests/support/UdpClient.h"

#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vqrtest {

namespace {

// Only ASCII letters, digits, underscore and hyphen pass, so a community cannot put a path
// separator or dots into the file name built from it. An empty name is refused too.
void checkCommunity(const std::string& c) {
    // Community names become file names here.
    if (c.empty() ||
        c.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
            std::string::npos)
        throw std::invalid_argument("unsupported community name for snmpsim data: " + c);
}

} // namespace

// Both subdirectories exist from construction on, so data can be added before start is called.
SnmpsimServer::SnmpsimServer() : dir_(std::make_unique<TempDir>("vqr-snmpsim")) {
    fs::create_directory(dir_->file("data"));
    fs::create_directory(dir_->file("cache"));
}

SnmpsimServer::~SnmpsimServer() {
    stop();
}

// snmpsimd serves data/<community>.snmprec to requests carrying that community.
void SnmpsimServer::addData(const std::string& community, const std::string& snmprec) {
    checkCommunity(community);
    writeFile(dir_->file("data/" + community + ".snmprec"), snmprec);
}

void SnmpsimServer::addDataFile(const std::string& community, const std::string& path) {
    if (!fs::is_regular_file(path)) throw std::invalid_argument("no such data file: " + path);
    addData(community, readFile(path));
}

// The symlink target is relative, so it resolves inside the data directory and both names reach
// one file. The target file need not exist yet.
void SnmpsimServer::alias(const std::string& community, const std::string& existingCommunity) {
    checkCommunity(community);
    checkCommunity(existingCommunity);
    fs::create_symlink(existingCommunity + ".snmprec", dir_->file("data/" + community + ".snmprec"));
}

void SnmpsimServer::start(const std::string& probeCommunity) {
    std::vector<std::string> identity;
    if (::geteuid() == 0) {
        // snmpsimd refuses to keep root; it drops to nobody, who must read the data and own the cache.
        passwd* nobody = ::getpwnam("nobody");
        group* nogroup = ::getgrnam("nogroup");
        if (!nobody || !nogroup) throw std::runtime_error("user nobody or group nogroup missing");
        identity = {"--process-user=nobody", "--process-group=nogroup"};
        // Others get read and traverse on the temporary directory so the nobody user can reach
        // data/ and cache/.
        fs::permissions(dir_->path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        // Only regular entries get others-read. Alias symlinks are skipped.
        for (const auto& e : fs::directory_iterator(dir_->file("data")))
            if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::others_read, fs::perm_options::add);
        if (::chown(dir_->file("cache").c_str(), nobody->pw_uid, nogroup->gr_gid) != 0)
            throw std::runtime_error("cannot hand the cache directory to nobody");
    }
    std::string program = findProgram("snmpsimd");
    // Fallback path used when findProgram finds nothing.
    if (program.empty()) program = "/usr/bin/snmpsimd";
    // Up to three tries, each on a newly picked port, since a port reported free can be taken
    // before snmpsimd binds it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = freeUdpPort();
        std::vector<std::string> argv = {
            program, "--data-dir=" + dir_->file("data"), "--cache-dir=" + dir_->file("cache"),
            "--agent-udpv4-endpoint=127.0.0.1:" + std::to_string(port_), "--logging-method=stderr"};
        argv.insert(argv.end(), identity.begin(), identity.end());
        child_.start(argv, dir_->file("output.log"));
        // 100 probes of 200 ms allow about 20 seconds per try.
        if (waitUntilAnswering(port_, probeCommunity, child_, 100, std::chrono::milliseconds(200))) return;
        // The log is read before the child is stopped, so the final error carries snmpsimd's own
        // output.
        std::string why = logText();
        child_.stop();
        // Only the third failed try throws; earlier ones just retry.
        if (attempt == 2) throw std::runtime_error("snmpsimd did not come up:\n" + why);
    }
}

void SnmpsimServer::stop() {
    child_.stop();
}

std::string SnmpsimServer::logText() const {
    return readFile(dir_->file("output.log"));
}

} // namespace vqrtest
