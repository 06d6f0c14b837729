/*
 * Starts a private snmpd on a free loopback port and hands tests ToolTarget values for reaching
 * it. start writes a config that grants read and write communities and creates four v3 users, then
 * launches snmpd under ChildProcess. It waits with waitUntilAnswering until a GetNext is answered
 * and retries on a new port up to three times.
 */
#include "tests/support/SnmpdServer.h"

#include "tests/support/UdpClient.h"

#include <stdexcept>

namespace vqrtest {

bool waitUntilAnswering(uint16_t port, const std::string& community, ChildProcess& child, int attempts,
                        std::chrono::milliseconds probeTimeout) {
    UdpClient client;
    for (int i = 1; i <= attempts; ++i) {
        if (!child.running()) return false;
        // sysUpTime or anything else: any answer at all means the agent is serving.
        Message probe = makeRequest(PduType::GetNext, {"1.3.6.1"}, 0x7000 + i, community);
        // The whole wait lasts at most attempts × probeTimeout, for example 50 × 200 ms = 10 s,
        // and ends early with false once the child has exited.
        if (client.request(port, probe, probeTimeout)) return true;
    }
    return false;
}

const SnmpUser& SnmpdServer::md5User() {
    // Function-local statics are built once on first use, so callers may keep the returned
    // reference.
    static const SnmpUser u{"md5user", "MD5", "md5-pass-phrase", "", ""};
    return u;
}
const SnmpUser& SnmpdServer::shaUser() {
    static const SnmpUser u{"shauser", "SHA", "sha-pass-phrase", "", ""};
    return u;
}
const SnmpUser& SnmpdServer::shaDesUser() {
    static const SnmpUser u{"shadesuser", "SHA", "sha-pass-phrase", "DES", "des-pass-phrase"};
    return u;
}
const SnmpUser& SnmpdServer::md5DesUser() {
    static const SnmpUser u{"md5desuser", "MD5", "md5-pass-phrase", "DES", "des-pass-phrase"};
    return u;
}

SnmpdServer::SnmpdServer() = default;

SnmpdServer::~SnmpdServer() {
    stop();
}

void SnmpdServer::start(const std::string& extraConfig) {
    std::string program = findProgram("snmpd");
    if (program.empty()) program = "/usr/sbin/snmpd";
    std::string conf = "rocommunity public 127.0.0.1\n"
                       "rwcommunity private 127.0.0.1\n";
    for (const SnmpUser* u : {&md5User(), &shaUser(), &shaDesUser(), &md5DesUser()}) {
        conf += "createUser " + u->name + " " + u->authProto + " \"" + u->authPass + "\"";
        if (!u->privProto.empty()) conf += " " + u->privProto + " \"" + u->privPass + "\"";
        // Users with a privacy protocol get "rwuser … priv" and the others "… auth", matching the
        // level that user() puts in the target.
        conf += "\nrwuser " + u->name + (u->privProto.empty() ? " auth\n" : " priv\n");
    }
    conf += extraConfig;
    // A port found free can be taken before snmpd binds it; then try another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt replaces dir_, which removes the previous attempt's directory.
        dir_ = std::make_unique<TempDir>("vqr-snmpd");
        writeFile(dir_->file("snmpd.conf"), conf);
        port_ = freeUdpPort();
        // -f keeps snmpd in the foreground, so the ChildProcess pid is snmpd itself; -C makes it
        // read only the -c file, and "-I -smux" leaves out the smux module.
        child_.start({program, "-f", "-C", "-c", dir_->file("snmpd.conf"), "-p", dir_->file("snmpd.pid"),
                      "-Lf", dir_->file("snmpd.log"), "-I", "-smux",
                      "udp:127.0.0.1:" + std::to_string(port_)},
                     dir_->file("output.log"),
                     {"SNMP_PERSISTENT_DIR=" + dir_->file("persist"), "MIBS=", "MIBDIRS=/dev/null"});
        if (waitUntilAnswering(port_, "public", child_, 50, std::chrono::milliseconds(200))) return;
        std::string why = logText();
        // stop resets the ChildProcess, so the next attempt's start does not throw.
        child_.stop();
        if (attempt == 2) throw std::runtime_error("snmpd did not come up:\n" + why);
    }
}

void SnmpdServer::stop() {
    child_.stop();
}

std::string SnmpdServer::logText() const {
    return dir_ ? readFile(dir_->file("output.log")) + readFile(dir_->file("snmpd.log")) : std::string();
}

ToolTarget SnmpdServer::community(const std::string& version, const std::string& community) const {
    ToolTarget t;
    t.port = port_;
    t.version = version;
    t.community = community;
    return t;
}

ToolTarget SnmpdServer::user(const SnmpUser& u) const {
    ToolTarget t;
    t.port = port_;
    t.version = "3";
    t.user = u.name;
    // For example, shaDesUser has privProto "DES" and gets authPriv, while md5User gets
    // authNoPriv.
    t.level = u.privProto.empty() ? "authNoPriv" : "authPriv";
    t.authProto = u.authProto;
    t.authPass = u.authPass;
    t.privProto = u.privProto;
    t.privPass = u.privPass;
    return t;
}

} // namespace vqrtest
