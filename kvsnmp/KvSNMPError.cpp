/*
 * Holds the compiled message texts of each error band and wraps them in KvMessageTable objects
 * that message files can replace at run time. TranslateStatus turns a raw status of the SNMP layer
 * into a band code and that band's current text. KvErrorMessage goes from a band code back to the
 * same text. LoadMessageFiles swaps file lines into the tables. FillPlaceholders fills the
 * bracketed names the texts contain. EKvSNMPError takes its message from the tables at the moment
 * it is thrown.
 */
#include "kvsnmp/KvSNMPError.h"

#include <algorithm>

#include "kvsnmp/KvIni.h"
#include "platform/Files.h"

namespace {

// Entry i is the text of code -i; 26 entries, so codes -1 to -25. Entry 12 matches
// kvIndexOutOfRange (-12).
const char* const CommonTexts[] = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

// Entry i is agent status i+1 and code -101-i; 18 entries.
const char* const SnmpTexts[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Entry i is status -1402-i and code -201-i; 17 entries.
const char* const SnmpV3Texts[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Entry i is status 1401+i and code -301-i; 14 entries.
const char* const UsmTexts[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Entry i is status -(i+1) and code -401-i; 23 entries.
const char* const SnmpClassTexts[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Entry i is code -500-i, 29 entries. Entry 28, "Unknown error code!", is the fallback of both
// TranslateStatus and KvErrorMessage, so it must stay last.
const char* const KvSnmpTexts[] = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global KvSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual "
    "control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax "
    "timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
};

// Index 0 is the Get line and index 1 the Set line; their bracketed names are filled by
// FillPlaceholders.
const char* const StatusTemplateTexts[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// A file line of 2500 characters becomes three entries of 1023, 1023 and 454 characters.
constexpr size_t MaxLineLength = 1023;

// Only spaces and control characters count as blank. Bytes of 0x80 and above are non-blank because
// of the unsigned cast.
bool IsBlank(std::string_view line) {
    for (char c : line)
        if ((unsigned char)c > ' ') return false;
    return true;
}

} // namespace

// constinit makes these tables constant-initialized, so other static initializers can use them
// without depending on initialization order.
constinit KvMessageTable CommonMessages(CommonTexts);
constinit KvMessageTable SnmpErrorMessages(SnmpTexts);
constinit KvMessageTable SnmpV3ErrorMessages(SnmpV3Texts);
constinit KvMessageTable UsmErrorMessages(UsmTexts);
constinit KvMessageTable SnmpClassErrorMessages(SnmpClassTexts);
constinit KvMessageTable KvSnmpErrorMessages(KvSnmpTexts);
constinit KvMessageTable SnmpStatusTemplates(StatusTemplateTexts);

// A loaded line wins; past the loaded lines the compiled text is used. With a 10-line file in the
// 29-entry table, Entry(12) yields compiled entry 12.
std::string KvMessageTable::Entry(int index) const {
    if (index < 0) return std::string();
    if (IsLoaded && index < int(Lines.size())) return Lines[size_t(index)];
    if (index < CompiledCount) return Compiled[index];
    return std::string();
}

void KvMessageTable::Replace(std::vector<std::string> lines) {
    Lines = std::move(lines);
    IsLoaded = true;
}

void KvMessageTable::RestoreCompiled() {
    Lines.clear();
    IsLoaded = false;
}

// Examples: status 2 gives code -102 and "Variable does not exist"; status -5 gives code -405 and
// "SNMP request timed out". Statuses 0, 1400 and -1401 all count as success.
void TranslateStatus(int32_t status, int32_t& code, std::string& message) {
    const int64_t s = status;
    if (s == 0 || s == 1400 || s == -1401) {
        code = 0;
        message = KvSnmpErrorMessages.Entry(0);
    } else if (s >= 1401 && s <= 1414) {
        code = int32_t(1100 - s);
        message = UsmErrorMessages.Entry(int(s - 1401));
    } else if (s >= -1418 && s <= -1402) {
        code = int32_t(s + 1201);
        message = SnmpV3ErrorMessages.Entry(int(-1402 - s));
    } else if (s >= 1 && s <= 18) {
        code = int32_t(-100 - s);
        message = SnmpErrorMessages.Entry(int(s - 1));
    } else if (s >= -23 && s <= -1) {
        code = int32_t(s - 400);
        message = SnmpClassErrorMessages.Entry(int(-s - 1));
    } else {
        code = kvUnknownError;
        message = KvSnmpErrorMessages.Entry(28);
    }
}

// This is the inverse of TranslateStatus's bands: -102 yields entry 1, the same text that status 2
// got. Code -500 itself, and codes between the bands, get the unknown text.
std::string KvErrorMessage(int32_t code) {
    const int64_t c = code;
    if (c == 0) return KvSnmpErrorMessages.Entry(0);
    if (c >= -25 && c < 0) return CommonMessages.Entry(int(-c));
    if (c >= -118 && c <= -101) return SnmpErrorMessages.Entry(int(-101 - c));
    if (c >= -217 && c <= -201) return SnmpV3ErrorMessages.Entry(int(-201 - c));
    if (c >= -314 && c <= -301) return UsmErrorMessages.Entry(int(-301 - c));
    if (c >= -423 && c <= -401) return SnmpClassErrorMessages.Entry(int(-401 - c));
    if (c >= -528 && c <= -501) return KvSnmpErrorMessages.Entry(int(-500 - c));
    return KvSnmpErrorMessages.Entry(28);
}

// A null table, an unreadable file or a file of only blank lines leaves the table unchanged,
// including any lines it loaded before.
void LoadMessageFile(KvMessageTable* table, const std::string& path) {
    if (!table) return;
    std::string content;
    if (!ReadWholeFile(path, content)) return;

    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        const size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        // A '\r' is dropped only before a '\n'; at the end of a final unterminated line it stays
        // in the text.
        if (end > pos && content[end - 1] == '\r' && end < content.size()) --end;
        // An over-long line becomes several entries, as a fixed line buffer reads it.
        for (size_t chunk = pos;; chunk += MaxLineLength) {
            const std::string_view piece(content.data() + chunk, std::min(MaxLineLength, end - chunk));
            // Blank pieces are dropped, so entry numbers count only non-blank lines. A blank line
            // in a file shifts every later message up one code.
            if (!IsBlank(piece)) lines.emplace_back(piece);
            if (end - chunk <= MaxLineLength) break;
        }
        pos = next;
    }
    if (lines.empty()) return;
    table->Replace(std::move(lines));
}

// Each file is read on its own: <directory>/errmsg/common.err and so on. A file that is missing
// leaves only its own table as it was.
void LoadMessageFiles(const std::string& directory) {
    const std::string dir = PathJoin(directory, "errmsg");
    LoadMessageFile(&CommonMessages, PathJoin(dir, "common.err"));
    LoadMessageFile(&SnmpErrorMessages, PathJoin(dir, "snmp.err"));
    LoadMessageFile(&SnmpV3ErrorMessages, PathJoin(dir, "snmpv3.err"));
    LoadMessageFile(&UsmErrorMessages, PathJoin(dir, "snmpusm.err"));
    LoadMessageFile(&SnmpClassErrorMessages, PathJoin(dir, "snmpclass.err"));
    LoadMessageFile(&KvSnmpErrorMessages, PathJoin(dir, "kvsnmp.err"));
    LoadMessageFile(&SnmpStatusTemplates, PathJoin(dir, "snmp.msg"));
}

// At each position the names are tried in the order given, and the first that matches wins. "[MIN]
// and [MAX]" with [MIN]=1 and [MAX]=9 gives "1 and 9".
std::string FillPlaceholders(const std::string& text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        bool replaced = false;
        for (const auto& [name, value] : values) {
            // An empty name would match everywhere without moving pos, so it is skipped.
            if (!name.empty() && text.compare(pos, name.size(), name) == 0) {
                out += value;
                pos += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[pos++];
    }
    return out;
}

// The message is looked up once, here, from the tables as they are at that moment; loading files
// later does not change it.
EKvSNMPError::EKvSNMPError(int32_t code) : Exception(KvErrorMessage(code), code) {}

void RaiseKvError(int32_t code) {
    throw EKvSNMPError(code);
}
