/*
 * Net-SNMP messages of warning severity or worse go to a callback. The callback removes every
 * secret in a mutex-guarded set and then writes the message to standard error. A secret remembered
 * later applies only to later messages.
 */
#include "kvsnmp/KvSNMPLog.h"

// net-snmp-config.h must come first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <cstdio>
#include <mutex>
#include <set>

namespace {

std::mutex SecretsLock;
std::set<std::string> Secrets;

// The library hands the message over as the call's server argument.
int LogHandler(int, int, void* serverArg, void*) {
    auto* msg = static_cast<snmp_log_message*>(serverArg);
    // Syslog priorities grow as severity falls, so only warnings and more severe messages pass.
    if (!msg || !msg->msg || msg->priority > LOG_WARNING) return 1;
    std::string text = KvRedact(msg->msg);
    std::fprintf(stderr, "snmp: %s", text.c_str());
    if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
    return 1;
}

} // namespace

void KvInstallLogHandler() {
    snmp_disable_log();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, LogHandler, nullptr);
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_CALLBACK, LOG_WARNING);
}

void KvRememberSecret(const std::string& secret) {
    // An empty secret would match at every position.
    if (secret.empty()) return;
    std::lock_guard<std::mutex> g(SecretsLock);
    Secrets.insert(secret);
}

std::string KvRedact(const std::string& text) {
    std::string out = text;
    std::lock_guard<std::mutex> g(SecretsLock);
    // After each replacement the search resumes three characters on, just past the inserted "***".
    for (const auto& s : Secrets)
        for (size_t p = out.find(s); p != std::string::npos; p = out.find(s, p + 3))
            out.replace(p, s.size(), "***");
    return out;
}
