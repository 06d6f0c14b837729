#pragma once
// Net-SNMP's log, through our own handler that never writes a secret.
#include <string>

// Routes the library's warnings and errors to standard error, redacted.
void KvInstallLogHandler();

// A community or pass phrase in use; the log handler blanks every one.
void KvRememberSecret(const std::string& secret);

// The text with every remembered secret replaced by "***".
std::string KvRedact(const std::string& text);
