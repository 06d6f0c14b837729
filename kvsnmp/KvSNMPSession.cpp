/*
 * Runs every SNMP exchange of the program over the net-snmp library through one KvSnmp object that
 * StartSession creates. Sessions are opened on demand and kept per agent address and port,
 * credentials and blocking mode. Send drives its blocking session's socket until its call ends.
 * AsyncSend queues a call whose outcome NetSnmpCallback records and a later ProcessEvents hands to
 * its handler through Deliver. Version 1 and 2c answers go first to KvReadAnswer through
 * ParseAnswer; version 3 ones go to the library. Call records are numbered in increasing order,
 * found by binary search and reused from a small pool.
 */
#include "kvsnmp/KvSNMPSession.h"

#include "kvsnmp/KvIni.h"
#include "kvsnmp/KvSNMPAddress.h"
#include "kvsnmp/KvSNMPBootCounter.h"
#include "kvsnmp/KvSNMPCommunities.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPLog.h"
#include "kvsnmp/KvSNMPNetSnmpVbs.h"
#include "kvsnmp/KvSNMPUsmKeys.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"

// net-snmp-config.h must come first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/library/snmpUDPBaseDomain.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sched.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <type_traits>
#include <unistd.h>

// Filled with the built-in defaults by StartSession each time it runs.
KvSNMPSettings DefaultSNMPSettings;
// Made by the first StartSession and kept for the rest of the run.
KvSnmp* GlobalSnmp = nullptr;
std::function<void()> KvSnmpStartPump;
std::function<void()> KvProcessMessagesHook;
std::function<void(const std::exception&)> KvHandleExceptionHook;

namespace {

// File name, joined to StartSession's directory, that keeps the engine boot count between runs.
constexpr const char* BootCounterFile = "KvSNMP_PP_BootCounter";
// Serves both as the local engine ID, set byte for byte, and as the name CountBoot counts boots
// under.
constexpr const char* LocalEngineId = "KvSNMP_PP_Application";
// How long an agent whose engine discovery timed out is not probed again by
// asynchronous sends, which would otherwise block the GUI each time.
constexpr uint64_t DiscoveryBackOffMs = 30000;

// The library's parse and callback hooks get no pointer to this manager, so they reach it through
// here; the constructor sets it, and the destructor clears it only while it still points at that
// object.
KvSnmp* ActiveManager = nullptr;

// Its body runs once per process; a second KvSnmp does not configure the library again.
void InitLibraryOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // Numeric OIDs only, and nothing read from or written to disk.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_NO_TOKEN_WARNINGS, 1);
    netsnmp_ds_set_int(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIB_WARNINGS, 0);
    netsnmp_set_mib_directory("");
    KvInstallLogHandler();
    // Called last, so the library starts with the settings made above already in place.
    init_snmp("kvsnmp");
}

// A context engine ID is given as hex ("800007E5..." or "0x...") or as plain text.
std::string EngineIdBytes(const std::string& text) {
    // Only a prefix followed by something is stripped, so "0x" alone stays text. When
    // TryHexToOctets accepts the rest, its octets are used; otherwise the original text, prefix
    // included, is sent as the bytes.
    std::string_view t = text;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t.remove_prefix(2);
    std::string octets;
    return !t.empty() && TryHexToOctets(t, octets) ? octets : text;
}

// An OID in the library's form, held on the stack.
struct NameBuffer {
    // Fixed room for the longest OID the library takes, so parsing needs no allocation.
    oid Arcs[MAX_OID_LEN];
    size_t Len = 0;
};

// At most MAX_OID_LEN arcs are read, and a result of fewer than two arcs is refused.
bool ParseOid(const std::string& text, NameBuffer& out) {
    uint32_t arcs[MAX_OID_LEN];
    const size_t n = TextToOidArcs(text, arcs, MAX_OID_LEN);
    if (n < 2) return false;
    std::copy(arcs, arcs + n, out.Arcs);
    out.Len = n;
    return true;
}

// A binding's name in the library's form: the arcs of a name the last answer
// brought, as they are (a request mostly asks for those, near the same
// place), else read from the text into `buffer`.
bool NameArcs(const std::string& text, const KvAnswer& known, size_t place, NameBuffer& buffer,
              const oid*& arcs, size_t& len) {
    // Cached arcs can go to the library as they are only when its oid type is the 64-bit integer
    // the cache holds; otherwise every name is parsed from text. A cached name outside two to
    // MAX_OID_LEN arcs fails outright rather than being parsed again.
    if constexpr (std::is_same_v<oid, uint64_t>) {
        if (const std::vector<uint64_t>* found = KvKnownOidArcs(known, text, place)) {
            if (found->size() < 2 || found->size() > MAX_OID_LEN) return false;
            arcs = found->data();
            len = found->size();
            return true;
        }
    }
    if (!ParseOid(text, buffer)) return false;
    arcs = buffer.Arcs;
    len = buffer.Len;
    return true;
}

// Arcs past MAX_OID_LEN are dropped and each arc is narrowed to 32 bits; clearing rather than
// rebuilding keeps the string's room for the next name.
void AssignOidText(std::string& text, const oid* name, size_t len) {
    uint32_t arcs[MAX_OID_LEN];
    len = std::min<size_t>(len, MAX_OID_LEN);
    for (size_t i = 0; i < len; ++i)
        arcs[i] = static_cast<uint32_t>(name[i]);
    text.clear();
    AppendOidText(text, arcs, len);
}

// The receive of the library's UDP transport, less the local-address lookup
// (a system call per datagram) that only an agent answering from the
// address it was asked on needs.
int ReceiveDatagram(netsnmp_transport* t, void* buf, int size, void** opaque, int* olength) {
    *opaque = nullptr;
    *olength = 0;
    // A missing transport or closed socket fails with no address handed back, as do a failed
    // allocation and a failed receive.
    if (!t || t->sock < 0) return -1;
    // Zeroed, so the local-address part this reader never fills holds zeros.
    auto* pair = static_cast<netsnmp_indexed_addr_pair*>(calloc(1, sizeof(netsnmp_indexed_addr_pair)));
    if (!pair) return -1;
    ssize_t n;
    do {
        socklen_t len = sizeof pair->remote_addr;
        // MSG_DONTWAIT keeps a call with nothing waiting from blocking; an interrupted receive is
        // retried.
        n = recvfrom(t->sock, buf, static_cast<size_t>(size), MSG_DONTWAIT, &pair->remote_addr.sa, &len);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        free(pair);
        return -1;
    }
    // The answer's PDU takes the address along and frees it.
    *opaque = pair;
    *olength = sizeof(netsnmp_indexed_addr_pair);
    return static_cast<int>(n);
}

std::string OidText(const oid* name, size_t len) {
    std::string s;
    AssignOidText(s, name, len);
    return s;
}

// Net-SNMP's error numbers, mapped into our numbering; nothing passes raw.
int32_t MapLibraryError(int e) {
    // Any code not listed becomes OperationFailed.
    switch (e) {
    case SNMPERR_SUCCESS:
        return KvStatus::Success;
    case SNMPERR_TIMEOUT:
        return KvStatus::Timeout;
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME:
        return KvStatus::UsmUnknownSecurityName;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE:
        return KvStatus::UsmAuthenticationFailure;
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL:
        return KvStatus::UsmUnsupportedSecurityLevel;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW:
        return KvStatus::UsmNotInTimeWindow;
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID:
        return KvStatus::UsmUnknownEngineId;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR:
        return KvStatus::UsmDecryptionError;
    case SNMPERR_USM_ENCRYPTIONERROR:
        return KvStatus::UsmEncryptionError;
    case SNMPERR_USM_PARSEERROR:
        return KvStatus::UsmParseError;
    case SNMPERR_USM_GENERICERROR:
    case SNMPERR_UNKNOWN_REPORT:
        return KvStatus::UsmError;
    case SNMPERR_UNKNOWN_SEC_MODEL:
        return KvStatus::MpUnsupportedSecurityModel;
    case SNMPERR_INVALID_MSG:
        return KvStatus::MpInvalidMessage;
    case SNMPERR_BAD_ENG_ID:
        return KvStatus::MpInvalidEngineId;
    case SNMPERR_ASN_PARSE_ERR:
    case SNMPERR_BAD_PARSE:
        return KvStatus::MpParseError;
    case SNMPERR_BAD_ADDRESS:
    case SNMPERR_BAD_LOCPORT:
        return KvStatus::InvalidAddress;
    case SNMPERR_BAD_SENDTO:
    case SNMPERR_BAD_RECVFROM:
    case SNMPERR_TRANSPORT_NO_CONFIG:
    case SNMPERR_TRANSPORT_CONFIG_ERROR:
        return KvStatus::TransportFailed;
    case SNMPERR_MALLOC:
        return KvStatus::ResourceUnavailable;
    case SNMPERR_ABORT:
        return KvStatus::SessionClosed;
    case SNMPERR_BAD_NAME:
        return KvStatus::InvalidOid;
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_TOO_LONG:
        return KvStatus::InvalidPdu;
    default:
        return KvStatus::OperationFailed;
    }
}

struct ReportOid {
    const char* Oid;
    int32_t Status;
};

// Report PDUs name their cause by the counter they carry.
constexpr ReportOid ReportOids[] = {
    {"1.3.6.1.6.3.15.1.1.1.0", KvStatus::UsmUnsupportedSecurityLevel},
    {"1.3.6.1.6.3.15.1.1.2.0", KvStatus::UsmNotInTimeWindow},
    {"1.3.6.1.6.3.15.1.1.3.0", KvStatus::UsmUnknownSecurityName},
    {"1.3.6.1.6.3.15.1.1.4.0", KvStatus::UsmUnknownEngineId},
    {"1.3.6.1.6.3.15.1.1.5.0", KvStatus::UsmAuthenticationFailure},
    {"1.3.6.1.6.3.15.1.1.6.0", KvStatus::UsmDecryptionError},
    {"1.3.6.1.6.3.11.2.1.1.0", KvStatus::MpUnsupportedSecurityModel},
    {"1.3.6.1.6.3.11.2.1.2.0", KvStatus::MpInvalidMessage},
    {"1.3.6.1.6.3.11.2.1.3.0", KvStatus::MpUnknownPduHandlers},
    {"1.3.6.1.6.3.12.1.4.0", KvStatus::MpUnavailableContext},
    {"1.3.6.1.6.3.12.1.5.0", KvStatus::MpUnknownContext},
};

// Only the first binding's name is compared; a report with no binding or an unlisted counter maps
// to UsmError.
int32_t MapReport(const netsnmp_pdu* pdu) {
    if (pdu->variables) {
        std::string name = OidText(pdu->variables->name, pdu->variables->name_length);
        for (const auto& r : ReportOids)
            if (name == r.Oid) return r.Status;
    }
    return KvStatus::UsmError;
}

} // namespace

// Counts the bindings first so the vector grows once; each name becomes dotted text and each value
// goes to the field its type uses.
void KvNetSnmpToVbs(const netsnmp_pdu* pdu, std::vector<KvVb>& out) {
    out.clear();
    size_t count = 0;
    for (const netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable)
        ++count;
    out.reserve(count);
    for (const netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable) {
        KvVb& vb = out.emplace_back();
        AssignOidText(vb.Oid, v->name, v->name_length);
        vb.Type = static_cast<uint8_t>(v->type);
        switch (v->type) {
        case ASN_INTEGER:
            // Sign-extended before widening: an INTEGER of -1 is stored with all 64 bits set.
            vb.Number = static_cast<uint64_t>(static_cast<int64_t>(*v->val.integer));
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            // The library holds these in a long, so only the low 32 bits are kept whatever the
            // long's width.
            vb.Number = static_cast<uint64_t>(*v->val.integer) & 0xFFFFFFFFull;
            break;
        case ASN_COUNTER64:
            // High and low halves are joined: high 1 and low 2 give 4294967298.
            vb.Number = (static_cast<uint64_t>(v->val.counter64->high) << 32) |
                        (v->val.counter64->low & 0xFFFFFFFFul);
            break;
        case ASN_OBJECT_ID:
            // val_len counts bytes, so dividing by the size of one arc gives the arc count.
            AssignOidText(vb.ObjectId, v->val.objid, v->val_len / sizeof(oid));
            break;
        // These carry no value: the binding keeps its type and empty value fields.
        case ASN_NULL:
        case SNMP_NOSUCHOBJECT:
        case SNMP_NOSUCHINSTANCE:
        case SNMP_ENDOFMIBVIEW:
            break;
        default: // OCTET STRING, IpAddress, Opaque and the rest as raw octets
            // A null or zero-length value leaves the octets empty.
            if (v->val.string && v->val_len)
                vb.Octets.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            break;
        }
    }
}

namespace {

// Adds one binding to pdu; place is the binding's index, used to find its name among the last
// answer's names. Get and GetNext send every binding with a null value.
int32_t AddVb(netsnmp_pdu* pdu, const KvVb& vb, bool withValue, const KvAnswer& known, size_t place) {
    NameBuffer buffer;
    const oid* name = nullptr;
    size_t len = 0;
    if (!NameArcs(vb.Oid, known, place, buffer, name, len)) return KvStatus::InvalidOid;
    if (!withValue || vb.Type == vbNull) {
        snmp_add_null_var(pdu, name, len);
        return KvStatus::Success;
    }
    netsnmp_variable_list* added = nullptr;
    switch (vb.Type) {
    case vbInteger: {
        // The value goes through long, the library's holder for INTEGER.
        long v = static_cast<long>(vb.Signed());
        added = snmp_pdu_add_variable(pdu, name, len, ASN_INTEGER, &v, sizeof v);
        break;
    }
    case vbCounter32:
    case vbGauge32:
    case vbTimeTicks: {
        u_long v = static_cast<u_long>(vb.Number & 0xFFFFFFFFull);
        // vb.Type goes to the library as the ASN.1 tag itself, so these type constants must carry
        // the library's tag values.
        added = snmp_pdu_add_variable(pdu, name, len, vb.Type, &v, sizeof v);
        break;
    }
    case vbCounter64: {
        // Split into halves: 4294967298 becomes high 1 and low 2.
        counter64 v{static_cast<u_long>(vb.Number >> 32), static_cast<u_long>(vb.Number & 0xFFFFFFFFull)};
        added = snmp_pdu_add_variable(pdu, name, len, ASN_COUNTER64, &v, sizeof v);
        break;
    }
    case vbObjectId: {
        NameBuffer value;
        if (!ParseOid(vb.ObjectId, value)) return KvStatus::InvalidOid;
        added = snmp_pdu_add_variable(pdu, name, len, ASN_OBJECT_ID, value.Arcs, value.Len * sizeof(oid));
        break;
    }
    case vbIpAddress:
        // An IpAddress takes exactly four octets; any other length makes the PDU invalid.
        if (vb.Octets.size() != 4) return KvStatus::InvalidPdu;
        added = snmp_pdu_add_variable(pdu, name, len, ASN_IPADDRESS, vb.Octets.data(), 4);
        break;
    case vbOctetString:
    case vbOpaque:
        added = snmp_pdu_add_variable(pdu, name, len, vb.Type, vb.Octets.data(), vb.Octets.size());
        break;
    default:
        return KvStatus::InvalidPdu;
    }
    // A null result from the library is taken as lack of memory.
    return added ? KvStatus::Success : KvStatus::ResourceUnavailable;
}

} // namespace

// ---------------------------------------------------------------------------

struct KvSnmp::Session {
    // Handle is the library's single-session handle; Fd is that session's socket, which only
    // asynchronous sessions have watched.
    void* Handle = nullptr;
    int Fd = -1;
    bool Blocking = false;
    std::string AgentKey; // address:port
    UserKey User;         // empty for v1/v2c
};

// One send in flight. Records live in FCalls in increasing Handle order. A blocking Send checks
// Done itself, while asynchronous calls are queued by handle in FCompleted when they end.
struct KvSnmp::LiveCall {
    uint64_t Handle = 0;
    std::unique_ptr<KvAsyncCall> Call; // null for a blocking exchange
    const Session* Owner = nullptr;    // the asynchronous session it went out on
    KvTarget Target;
    KvPdu Answer;
    // AsyncResponse unless the call timed out; the outcome's code is in Answer.ErrorStatus.
    int32_t Reason = KvStatus::AsyncResponse;
    bool Done = false;
    bool HasAnswer = false;
    // Set by DetachCalls: the call still completes, but Deliver recycles it without running its
    // handler.
    bool Detached = false;
    int Fd = -1; // the asynchronous socket the answer comes to

    // As made, but the strings of the target and the room of the bindings'
    // vector stay for the next call. No binding stays: a call without an
    // answer is delivered with none.
    void Reset() {
        Handle = 0;
        Call.reset();
        Owner = nullptr;
        Answer.ErrorStatus = 0;
        Answer.ErrorIndex = 0;
        Answer.SecurityLevel = 1;
        Answer.ContextName.clear();
        Answer.ContextEngineId.clear();
        Answer.Vbs.clear();
        Reason = KvStatus::AsyncResponse;
        Done = false;
        HasAnswer = false;
        Detached = false;
        Fd = -1;
    }
};

namespace {

// Finished calls kept for reuse; a burst of more leaves no lasting memory.
constexpr size_t MaxSpareCalls = 8;
// How long a chained call's wait looks without sleeping, while answers come
// within that time.
constexpr int64_t QuickAnswerUs = 100;

} // namespace

// Takes ownership of call, so it is deleted once the handler returns or throws; a call without a
// handler is only deleted.
void AsyncTrampoline(int32_t reason, void*, KvPdu* pdu, const KvTarget* target, KvAsyncCall* call) {
    std::unique_ptr<KvAsyncCall> owned(call);
    if (call->Handler) call->Handler(reason, pdu, target);
}

void StartSession(const std::string& directory) {
    // The session object is made once and never deleted; a second start
    // (only tests do that) keeps it.
    if (!GlobalSnmp) {
        int32_t status = 0;
        GlobalSnmp = new KvSnmp(status);
        if (status != 0) RaiseKvError(kvCannotCreateSession);
    }

    // Each start counts one boot in the counter file; a load or save failure goes to RaiseKvError
    // instead of reaching SetupV3.
    const std::string file = PathJoin(directory, BootCounterFile);
    uint32_t boots = 0;
    switch (CountBoot(file, LocalEngineId, boots)) {
    case KvBootCount::Counted:
        break;
    case KvBootCount::LoadFailed:
        RaiseKvError(kvLoadBootCounter);
    case KvBootCount::SaveFailed:
        RaiseKvError(kvSaveBootCounter);
    }
    GlobalSnmp->SetupV3(LocalEngineId, boots);

    // Defaults: the local agent on port 161 and version 1, since Version 0 opens a v1 session.
    // They also set the default communities and security level 1, no authentication. The Timeout
    // of 100 hundredths becomes one second in OpenSession.
    DefaultSNMPSettings.Device = {"127.0.0.1", 161};
    DefaultSNMPSettings.Scope = {};
    KvSNMPSecurity& s = DefaultSNMPSettings.Security;
    s = {};
    s.Version = 0;
    s.ReadCommunity = DefaultReadCommunity();
    s.WriteCommunity = DefaultWriteCommunity();
    s.SecurityModel = 1;
    s.SecurityLevel = 1;
    s.AuthProtocol = 1;
    s.PrivProtocol = 1;
    DefaultSNMPSettings.Timeout = 100;

    // The event pump starts last, once the manager and the defaults exist.
    if (KvSnmpStartPump) KvSnmpStartPump();
}

// ---------------------------------------------------------------------------

KvSnmp::KvSnmp(int32_t& status) {
    // Opens and closes one UDP socket only to learn whether datagram sockets can be made; status
    // says TransportFailed when not.
    InitLibraryOnce();
    ActiveManager = this;
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    status = fd < 0 ? KvStatus::TransportFailed : KvStatus::Success;
    if (fd >= 0) close(fd);
}

// Calls go before sessions, so no record outlives the session it points at; FLastKey points into
// the map's keys and is cleared with it.
KvSnmp::~KvSnmp() {
    FCalls.clear();
    FSpare.clear();
    for (auto& [key, s] : FSessions)
        snmp_sess_close(s->Handle);
    FSessions.clear();
    FLastKey = nullptr;
    FLastSession = nullptr;
    if (ActiveManager == this) ActiveManager = nullptr;
}

// With boots 5 the handler is given "4", which it counts forward to 5.
void KvSnmp::SetupV3(const std::string& localEngineId, uint32_t boots) {
    set_exact_engineID(reinterpret_cast<const u_char*>(localEngineId.data()), localEngineId.size());
    // The library's handler of the persistent "engineBoots" line counts the
    // boot it is told about as the previous one.
    std::string previous = std::to_string(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
}

// Builds the session key for one send in FKey and returns the matching open session, opening one
// when none exists; on failure it returns null with the reason in status. Version 3 settings are
// checked here: model 3 and level 1 to 3. From level 2 on, auth protocol 2 or 3 and a password are
// required; level 3 also needs privacy protocol 2 and a password.
KvSnmp::Session* KvSnmp::SessionFor(const KvTarget& t, KvPduKind kind, bool blocking, int32_t& status) {
    status = KvStatus::Success;
    std::string looked;
    // An address resolved beforehand skips the lookup.
    if (t.ResolvedAddress.empty() && !KvResolveAddress(t.Device.Address, looked)) {
        status = KvStatus::InvalidAddress;
        return nullptr;
    }
    const std::string& addr = t.ResolvedAddress.empty() ? looked : t.ResolvedAddress;
    const KvSNMPSecurity& s = t.Security;
    // Made in place every send: the key's strings keep their room.
    SessionKey& key = FKey;
    key.Blocking = blocking;
    key.Agent.assign(addr);
    key.Agent += ':';
    char port[8];
    key.Agent.append(port, std::to_chars(port, port + sizeof port, t.Device.Port).ptr);
    // Every credential field is reset first, so a value the level does not use cannot tell two
    // keys apart. A level-2 user whose settings still hold a privacy password shares the session
    // of the same user without one.
    key.Cred.Version = s.Version;
    key.Cred.Community.clear();
    key.Cred.SecurityName.clear();
    key.Cred.SecurityLevel = 0;
    key.Cred.AuthProtocol = 0;
    key.Cred.AuthPassword.clear();
    key.Cred.PrivProtocol = 0;
    key.Cred.PrivPassword.clear();
    if (s.Version == 3) {
        if (s.SecurityModel != 3) {
            status = KvStatus::MpUnsupportedSecurityModel;
            return nullptr;
        }
        if (s.SecurityLevel < 1 || s.SecurityLevel > 3) {
            status = KvStatus::UsmUnsupportedSecurityLevel;
            return nullptr;
        }
        if (s.SecurityLevel >= 2) {
            if (s.AuthProtocol != 2 && s.AuthProtocol != 3) {
                status = KvStatus::UsmUnsupportedAuthProtocol;
                return nullptr;
            }
            if (s.AuthPassword.empty()) {
                status = KvStatus::UsmAuthenticationError;
                return nullptr;
            }
        }
        if (s.SecurityLevel == 3) {
            if (s.PrivProtocol != 2) { // DES only: IDEA (9) is not in the library
                status = KvStatus::UsmUnsupportedPrivProtocol;
                return nullptr;
            }
            if (s.PrivPassword.empty()) {
                status = KvStatus::UsmEncryptionError;
                return nullptr;
            }
        }
        key.Cred.SecurityName = s.SecurityName;
        key.Cred.SecurityLevel = s.SecurityLevel;
        if (s.SecurityLevel >= 2) {
            key.Cred.AuthProtocol = s.AuthProtocol;
            key.Cred.AuthPassword = s.AuthPassword;
        }
        if (s.SecurityLevel == 3) {
            key.Cred.PrivProtocol = s.PrivProtocol;
            key.Cred.PrivPassword = s.PrivPassword;
        }
    } else if (s.Version == 0 || s.Version == 1) {
        // Versions 0 and 1 take the write community for a Set and the read community otherwise, so
        // a Set and a Get to one agent get different keys whenever the communities differ.
        key.Cred.Community.assign(kind == KvPduKind::Set ? s.WriteCommunity : s.ReadCommunity);
    } else {
        status = KvStatus::InvalidPdu;
        return nullptr;
    }
    // Most sends go where the one before went.
    if (FLastSession && *FLastKey == key) return FLastSession;
    auto it = FSessions.find(key);
    if (it != FSessions.end()) {
        // FLastKey points at the map's own key, which stays valid until that entry is erased;
        // CloseSession clears both pointers.
        FLastKey = &it->first;
        FLastSession = it->second.get();
        return FLastSession;
    }
    // The session is opened on the resolved address, so its peer name needs no second lookup.
    KvTarget resolved = t;
    resolved.Device.Address = addr;
    return OpenSession(resolved, key, status);
}

// Opens a library session for key, stores it in FSessions and returns it; on failure it returns
// null with status set.
KvSnmp::Session* KvSnmp::OpenSession(const KvTarget& t, const SessionKey& key, int32_t& status) {
    const Credentials& sec = key.Cred;
    auto entry = std::make_unique<Session>();
    entry->Blocking = key.Blocking;
    entry->AgentKey = key.Agent;

    std::string peer = "udp:" + entry->AgentKey;
    netsnmp_session init;
    snmp_sess_init(&init);
    init.peername = peer.data();
    // Timeout is in hundredths of a second and the library's in microseconds: 100 becomes 1000000,
    // one second.
    init.timeout = static_cast<long>(t.Timeout) * 10000L;
    init.retries = t.Retries;
    // No engine discovery by default; it is turned on below only for a version 3 agent whose
    // engine ID is still unknown.
    init.flags |= SNMP_FLAGS_DONT_PROBE;

    std::string community = sec.Community, engineId;
    bool probing = false;
    if (sec.Version != 3) {
        init.version = sec.Version == 0 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
        KvRememberSecret(community);
        init.community = reinterpret_cast<u_char*>(community.data());
        init.community_len = community.size();
    } else {
        init.version = SNMP_VERSION_3;
        entry->User = {entry->AgentKey, sec.SecurityName};
        // New credentials for a user replace the stored user and the
        // sessions opened with the old ones.
        auto used = FV3UserTuple.find(entry->User);
        if (used != FV3UserTuple.end() && used->second != sec) {
            std::vector<SessionKey> stale;
            for (auto& [k, s] : FSessions)
                if (s->User == entry->User) stale.push_back(k);
            for (auto& k : stale)
                CloseSession(k);
            // The old user is also dropped from the library's user table under the agent's known
            // engine ID, so the new keys take its place.
            auto eid = FEngineIds.find(entry->AgentKey);
            if (eid != FEngineIds.end())
                if (usmUser* u =
                        usm_get_user(reinterpret_cast<u_char*>(eid->second.data()), eid->second.size(),
                                     const_cast<char*>(sec.SecurityName.c_str()))) {
                    usm_remove_user(u);
                    usm_free_user(u);
                }
        }
        init.securityName = const_cast<char*>(sec.SecurityName.c_str());
        init.securityNameLen = sec.SecurityName.size();
        init.securityModel = SNMP_SEC_MODEL_USM;
        init.securityLevel = sec.SecurityLevel;
        if (sec.SecurityLevel >= 2) {
            KvRememberSecret(sec.AuthPassword);
            std::string ku = KvPasswordToKey(sec.AuthProtocol, sec.AuthPassword);
            // Protocol 2 maps to MD5 and 3 to SHA-1, the only two SessionFor lets through.
            init.securityAuthProto = sec.AuthProtocol == 2 ? usmHMACMD5AuthProtocol : usmHMACSHA1AuthProtocol;
            init.securityAuthProtoLen = USM_AUTH_PROTO_MD5_LEN;
            std::memcpy(init.securityAuthKey, ku.data(), ku.size());
            init.securityAuthKeyLen = ku.size();
        }
        if (sec.SecurityLevel == 3) {
            KvRememberSecret(sec.PrivPassword);
            // The privacy key is derived with the authentication protocol's hash, the way USM
            // derives it.
            std::string ku = KvPasswordToKey(sec.AuthProtocol, sec.PrivPassword);
            init.securityPrivProto = usmDESPrivProtocol;
            init.securityPrivProtoLen = USM_PRIV_PROTO_DES_LEN;
            std::memcpy(init.securityPrivKey, ku.data(), ku.size());
            init.securityPrivKeyLen = ku.size();
        }
        auto eid = FEngineIds.find(entry->AgentKey);
        // A known engine ID is handed to the session, so no discovery exchange is needed.
        if (eid != FEngineIds.end()) {
            engineId = eid->second;
            init.securityEngineID = reinterpret_cast<u_char*>(engineId.data());
            init.securityEngineIDLen = engineId.size();
        } else {
            auto failed = FDiscoveryFailed.find(entry->AgentKey);
            // Asynchronous sends skip discovery for 30 s after one to that agent timed out. After
            // a failure at tick 100000, a send at 120000 ends as Timeout at once and one at 131000
            // probes again. Blocking sends always probe.
            if (!key.Blocking && failed != FDiscoveryFailed.end() &&
                GetTickCount() - failed->second < DiscoveryBackOffMs) {
                status = KvStatus::Timeout;
                return nullptr;
            }
            probing = true;
            init.flags &= ~SNMP_FLAGS_DONT_PROBE; // discover once per agent
        }
    }

    void* handle = nullptr;
    // Version 3 uses the library's own open and parser. Versions 1 and 2c get a UDP or UDP6
    // transport whose session parses through ParseAnswer first.
    if (sec.Version == 3) {
        handle = snmp_sess_open(&init);
    } else {
        // What the library's open does for UDP, with our reader in front of its parser.
        netsnmp_transport* transport =
            netsnmp_tdomain_transport_full("snmp", init.peername, init.local_port, "udp,udp6", nullptr);
        if (transport)
            handle = snmp_sess_add_ex(&init, transport, nullptr, &KvSnmp::ParseAnswer, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
        else
            init.s_snmp_errno = SNMPERR_BAD_ADDRESS;
    }
    if (!handle) {
        int liberr = 0, syserr = 0;
        char* msg = nullptr;
        snmp_error(&init, &liberr, &syserr, &msg);
        free(msg);
        status = MapLibraryError(liberr);
        if (status == KvStatus::Success || status == KvStatus::OperationFailed)
            status = sec.Version == 3 ? KvStatus::Timeout : KvStatus::TransportFailed;
        // Only a failed discovery starts the back-off.
        if (probing && status == KvStatus::Timeout) FDiscoveryFailed[entry->AgentKey] = GetTickCount();
        return nullptr;
    }
    netsnmp_session* opened = snmp_sess_session(handle);
    opened->myvoid = handle; // for the library's parser behind ours
    if (sec.Version == 3) {
        // The engine ID learned or given is kept per agent for later sessions, and any back-off
        // for that agent ends.
        if (opened->securityEngineIDLen) {
            FEngineIds[entry->AgentKey].assign(reinterpret_cast<char*>(opened->securityEngineID),
                                               opened->securityEngineIDLen);
            FDiscoveryFailed.erase(entry->AgentKey);
        }
        // The credentials are remembered, so a later open for this user with different ones closes
        // these sessions.
        FV3UserTuple[entry->User] = sec;
    }
    netsnmp_transport* tr = snmp_sess_transport(handle);
    // The receive is swapped only where the transport uses the library's plain UDP receive; others
    // keep theirs.
    if (tr && tr->f_recv == netsnmp_udpbase_recv) tr->f_recv = ReceiveDatagram;
    entry->Handle = handle;
    entry->Fd = tr ? tr->sock : -1;
    Session* raw = entry.get();
    FSessions[key] = std::move(entry);
    // Only asynchronous sockets are watched by the pump, so only their changes are announced.
    if (!key.Blocking && OnSocketsChanged) OnSocketsChanged();
    return raw;
}

// Closes one session. The shortcut to the last session is dropped, since it may be this one, and
// the session's unfinished calls end first. Asynchronous calls are queued for delivery; a blocking
// Send sees Done and leaves its loop.
void KvSnmp::CloseSession(const SessionKey& key) {
    auto it = FSessions.find(key);
    if (it == FSessions.end()) return;
    FLastKey = nullptr;
    FLastSession = nullptr;
    bool async = !it->second->Blocking;
    // The handle is read before erasing, which frees the Session that holds it.
    void* handle = it->second->Handle;
    // Calls still pending there end as "session closed" at the next step.
    for (auto& c : FCalls)
        if (c->Owner == it->second.get() && !c->Done) {
            c->Done = true;
            c->Reason = KvStatus::SessionClosed;
            c->Answer.ErrorStatus = KvStatus::SessionClosed;
            if (c->Call) FCompleted.push_back(c->Handle);
        }
    FSessions.erase(it);
    snmp_sess_close(handle);
    if (async && OnSocketsChanged) OnSocketsChanged();
}

// Builds the PDU for one call and hands it to the library with the call's handle as callback data;
// any failure frees the PDU and returns a status.
int32_t KvSnmp::Submit(Session* session, KvPduKind kind, const KvPdu& pdu, uint64_t handle) {
    // Anything other than Get or GetNext is sent as a Set.
    int command = kind == KvPduKind::Get       ? SNMP_MSG_GET
                  : kind == KvPduKind::GetNext ? SNMP_MSG_GETNEXT
                                               : SNMP_MSG_SET;
    netsnmp_pdu* np = snmp_pdu_create(command);
    if (!np) return KvStatus::ResourceUnavailable;
    netsnmp_session* ss = snmp_sess_session(session->Handle);
    if (ss->version == SNMP_VERSION_3) {
        np->securityLevel = pdu.SecurityLevel;
        if (!pdu.ContextName.empty()) {
            // Allocated with malloc so the context fields are freed together with the PDU.
            np->contextName = static_cast<char*>(malloc(pdu.ContextName.size()));
            std::memcpy(np->contextName, pdu.ContextName.data(), pdu.ContextName.size());
            np->contextNameLen = pdu.ContextName.size();
        }
        std::string ce = EngineIdBytes(pdu.ContextEngineId);
        if (!ce.empty()) {
            np->contextEngineID = static_cast<u_char*>(malloc(ce.size()));
            std::memcpy(np->contextEngineID, ce.data(), ce.size());
            np->contextEngineIDLen = ce.size();
        }
    }
    for (size_t j = 0; j < pdu.Vbs.size(); ++j) {
        // The last answer read, FRead, serves as the cache of names, looked up by each binding's
        // index.
        int32_t st = AddVb(np, pdu.Vbs[j], kind == KvPduKind::Set, FRead, j);
        if (st != KvStatus::Success) {
            snmp_free_pdu(np);
            return st;
        }
    }
    // The handle travels as the callback's pointer and is looked up again in NetSnmpCallback, so a
    // record already recycled is never touched.
    if (snmp_sess_async_send(session->Handle, np, &KvSnmp::NetSnmpCallback,
                             reinterpret_cast<void*>(static_cast<uintptr_t>(handle))) == 0) {
        int liberr = 0, syserr = 0;
        char* msg = nullptr;
        snmp_sess_error(session->Handle, &liberr, &syserr, &msg);
        free(msg);
        // A failed send leaves the PDU with the caller, so it is freed here.
        snmp_free_pdu(np);
        int32_t st = MapLibraryError(liberr);
        // A failure with no library code is reported as OperationFailed, never as success.
        return st == KvStatus::Success ? KvStatus::OperationFailed : st;
    }
    return KvStatus::Success;
}

// Parser hook of version 1 and 2c sessions. KvReadAnswer decodes the datagram into FRead. On
// success the library's PDU gets only the header fields set below, and FReadPdu marks it so the
// callback takes the bindings from FRead. A datagram the reader refuses, or any with no manager,
// goes to the library's own parser.
int KvSnmp::ParseAnswer(snmp_session* session, snmp_pdu* pdu, unsigned char* data, size_t size) {
    KvSnmp* self = ActiveManager;
    if (self) {
        self->FReadPdu = nullptr;
        // 0 for version 1 and 1 for 2c, the numbering KvReadAnswer takes.
        const int32_t version = session->version == SNMP_VERSION_1 ? 0 : 1;
        if (KvReadAnswer(std::string_view(reinterpret_cast<const char*>(data), size), version, self->FRead)) {
            pdu->version = session->version;
            pdu->command = SNMP_MSG_RESPONSE;
            pdu->reqid = self->FRead.RequestId;
            pdu->errstat = self->FRead.ErrorStatus;
            pdu->errindex = self->FRead.ErrorIndex;
            pdu->securityModel = version == 0 ? SNMP_SEC_MODEL_SNMPv1 : SNMP_SEC_MODEL_SNMPv2c;
            pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
            pdu->flags |= UCD_MSG_FLAG_RESPONSE_PDU;
            // The bindings stay with us; the library's PDU carries none.
            self->FReadPdu = pdu;
            return SNMP_ERR_NOERROR;
        }
    }
    return snmp_parse(static_cast<session_list*>(session->myvoid), session, pdu, data, size);
}

int KvSnmp::NetSnmpCallback(int op, snmp_session* session, int, snmp_pdu* pdu, void* magic) {
    KvSnmp* self = ActiveManager;
    if (!self) return 1;
    // Only a v1/v2c session's datagrams pass our reader, each one resetting this.
    const bool readByUs = pdu && pdu == self->FReadPdu && session && session->version != SNMP_VERSION_3;
    self->FReadPdu = nullptr;
    LiveCall* found = self->FindCall(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic)));
    // Calls no longer listed, or already ended such as those of a closed session, are ignored.
    if (!found || found->Done) return 1;
    LiveCall& c = *found;
    switch (op) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (pdu->command == SNMP_MSG_REPORT) {
            // A report brings no bindings: HasAnswer stays false and only the cause is set.
            c.Answer.ErrorStatus = MapReport(pdu);
        } else {
            c.Answer.ErrorStatus = static_cast<int32_t>(pdu->errstat);
            c.Answer.ErrorIndex = static_cast<int32_t>(pdu->errindex);
            // Bindings from our reader move over by swap, which hands the call's empty vector back
            // to FRead for the next datagram.
            if (readByUs)
                c.Answer.Vbs.swap(self->FRead.Vbs); // an empty vector goes back
            else
                KvNetSnmpToVbs(pdu, c.Answer.Vbs);
            c.HasAnswer = true;
        }
        c.Reason = KvStatus::AsyncResponse;
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        c.Reason = KvStatus::Timeout;
        c.Answer.ErrorStatus = KvStatus::Timeout;
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        c.Reason = KvStatus::AsyncResponse;
        c.Answer.ErrorStatus = KvStatus::TransportFailed;
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR: {
        // The library hands an agent's report over as a security error.
        int32_t st = pdu && pdu->command == SNMP_MSG_REPORT
                         ? MapReport(pdu)
                         : MapLibraryError(session ? session->s_snmp_errno : 0);
        c.Reason = KvStatus::AsyncResponse;
        // A security error with no mapped cause still counts as a failure, as UsmError.
        c.Answer.ErrorStatus = st == KvStatus::Success ? KvStatus::UsmError : st;
        break;
    }
    default: // resend notices, connect and disconnect are no outcome
        return 1;
    }
    c.Done = true;
    // Only asynchronous calls queue for delivery; Send checks Done itself.
    if (c.Call) self->FCompleted.push_back(c.Handle);
    return 1;
}

// Blocking exchange: sends pdu on a blocking session and waits until the library calls back. It
// then writes the answer's bindings, error index and final status into pdu.
int32_t KvSnmp::Send(KvPduKind kind, KvPdu& pdu, const KvTarget& target) {
    int32_t status = 0;
    Session* s = SessionFor(target, kind, true, status);
    if (!s) return status;
    netsnmp_session* ss = snmp_sess_session(s->Handle);
    // Timeout and retries are not part of the session key, so each send sets its own on the shared
    // session.
    ss->timeout = static_cast<long>(target.Timeout) * 10000L;
    ss->retries = target.Retries;

    LiveCall* c = AddCall(NewCall());
    const uint64_t handle = c->Handle;
    status = Submit(s, kind, pdu, handle);
    if (status == KvStatus::Success) {
        while (!c->Done) {
            int n = 0;
            fd_set fds;
            FD_ZERO(&fds);
            timeval tv{};
            int block = 1;
            // The library names the session's socket and, unless block stays set, how long until
            // its next resend or time-out; select waits for either.
            snmp_sess_select_info(s->Handle, &n, &fds, &tv, &block);
            int r = select(n, &fds, nullptr, nullptr, block ? nullptr : &tv);
            if (r > 0) {
                snmp_sess_read(s->Handle, &fds);
                FReadPdu = nullptr; // an answer no call took
            } else if (r == 0)
                snmp_sess_timeout(s->Handle);
            else if (errno != EINTR)
                break;
        }
        // A loop broken by a select error other than EINTR ends as OperationFailed, and a
        // timed-out call reports Timeout. Otherwise the answer's own status is used, which also
        // carries report and transport codes.
        status = c->Done ? (c->Reason == KvStatus::Timeout ? KvStatus::Timeout : c->Answer.ErrorStatus)
                         : KvStatus::OperationFailed;
        if (c->HasAnswer) {
            pdu.Vbs = std::move(c->Answer.Vbs);
            pdu.ErrorIndex = c->Answer.ErrorIndex;
        }
        pdu.ErrorStatus = status;
    }
    // The record goes back to the pool whether answered or not.
    Recycle(TakeCall(handle));
    return status;
}

// Starts an exchange whose outcome reaches call's handler in a later ProcessEvents; the return
// value only says whether it went out. call is owned from here on and is destroyed without running
// when the send fails.
int32_t KvSnmp::AsyncSend(KvPduKind kind, const KvPdu& pdu, const KvTarget& target,
                          std::unique_ptr<KvAsyncCall> call) {
    int32_t status = 0;
    Session* s = SessionFor(target, kind, false, status);
    std::unique_ptr<LiveCall> live = NewCall();
    live->Call = std::move(call);
    live->Call->Kind = kind;
    live->Target = target;
    if (!s && status == KvStatus::Timeout) {
        // Engine discovery found no agent: the exchange timed out, and says
        // so through its completion like any other time-out.
        live->Done = true;
        live->Reason = KvStatus::Timeout;
        live->Answer.ErrorStatus = KvStatus::Timeout;
        FCompleted.push_back(AddCall(std::move(live))->Handle);
        if (OnCallsPending) OnCallsPending();
        return KvStatus::Success;
    }
    // Any other failure to get a session returns its status; the handler never runs.
    if (!s) {
        Recycle(std::move(live));
        return status;
    }
    netsnmp_session* ss = snmp_sess_session(s->Handle);
    ss->timeout = static_cast<long>(target.Timeout) * 10000L;
    ss->retries = target.Retries;
    live->Owner = s;
    live->Fd = s->Fd;
    // Added before Submit, since the library may call back during the send.
    const uint64_t handle = AddCall(std::move(live))->Handle;
    status = Submit(s, kind, pdu, handle);
    if (status != KvStatus::Success) {
        // A failure the library reported inside the send is not a completion.
        std::erase(FCompleted, handle);
        Recycle(TakeCall(handle));
    } else if (OnCallsPending) {
        OnCallsPending();
    }
    return status;
}

// Reads at most one waiting datagram, then lets the library resend or time out whatever is due,
// even when nothing was readable.
void KvSnmp::ReadAndExpire(Session* s, bool readable) {
    if (readable) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(s->Fd, &fds);
        snmp_sess_read(s->Handle, &fds);
        FReadPdu = nullptr; // an answer no call took
    }
    snmp_sess_timeout(s->Handle);
}

// One event step: reads each asynchronous session once, handles due resends and time-outs, then
// delivers completed calls. A step started while one runs returns at once.
void KvSnmp::ProcessEvents() {
    if (FInStep) return;
    // Clears the in-step flag and runs OnStepEnded however the step ends, an exception from a
    // handler included.
    struct StepGuard {
        bool& Flag;
        const std::function<void()>& Ended;
        ~StepGuard() {
            Flag = false;
            if (Ended) Ended();
        }
    } guard{FInStep, OnStepEnded};
    FInStep = true;
    // One look at all asynchronous sockets, one datagram from each readable
    // one: a socket with more waiting stays readable and brings the next
    // step at once, so a flood cannot hold the GUI either.
    std::vector<Session*>& async = FAsyncScratch;
    async.clear();
    fd_set fds;
    FD_ZERO(&fds);
    int n = 0;
    for (auto& [k, s] : FSessions)
        if (!s->Blocking && s->Fd >= 0) {
            async.push_back(s.get());
            FD_SET(s->Fd, &fds);
            n = std::max(n, s->Fd + 1);
        }
    // A readiness list from NoteReadable or AwaitChained replaces the select and is used once; a
    // descriptor of no asynchronous session in it is never read.
    if (FReadyKnown) {
        // The caller has just looked.
        FD_ZERO(&fds);
        for (int fd : FReady)
            FD_SET(fd, &fds);
        FReadyKnown = false;
    } else {
        timeval tv{};
        // The zero timeout keeps the look from waiting; with no sockets, or none ready, no session
        // reads.
        if (n == 0 || select(n, &fds, nullptr, nullptr, &tv) <= 0) FD_ZERO(&fds);
    }
    for (Session* s : async)
        ReadAndExpire(s, FD_ISSET(s->Fd, &fds));
    Deliver();
}

// Hands completed calls to their handlers and recycles each record afterwards; detached and
// blocking calls are recycled without a handler.
void KvSnmp::Deliver() {
    // Only what completed before delivery began; later completions wait for
    // the next step, so a chain of failing sends cannot spin here.
    std::vector<uint64_t>& batch = FDelivering;
    batch.clear();
    // Swapping reuses both vectors' room, and completions during handlers go into the emptied
    // FCompleted.
    batch.swap(FCompleted);
    for (size_t i = 0; i < batch.size(); ++i) {
        std::unique_ptr<LiveCall> c = TakeCall(batch[i]);
        if (!c) continue;
        if (c->Detached || !c->Call) {
            Recycle(std::move(c));
            continue;
        }
        try {
            AsyncTrampoline(c->Reason, nullptr, &c->Answer, &c->Target, c->Call.release());
        } catch (...) {
            Recycle(std::move(c));
            // The rest of the batch waits for the next step; the exception
            // goes on to whoever runs the step.
            FCompleted.insert(FCompleted.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              batch.end());
            batch.clear();
            throw;
        }
        Recycle(std::move(c));
    }
    batch.clear();
}

// Reuses a spare record when one is kept; spares come back Reset by Recycle.
std::unique_ptr<KvSnmp::LiveCall> KvSnmp::NewCall() {
    if (FSpare.empty()) return std::make_unique<LiveCall>();
    std::unique_ptr<LiveCall> c = std::move(FSpare.back());
    FSpare.pop_back();
    return c;
}

// Handles only grow, so appending keeps FCalls sorted by handle, as CallAt's binary search needs;
// erasing keeps that order.
KvSnmp::LiveCall* KvSnmp::AddCall(std::unique_ptr<LiveCall> call) {
    call->Handle = FNextHandle++;
    FCalls.push_back(std::move(call));
    return FCalls.back().get();
}

namespace {

// Binary search for a handle; returns end() when it is absent.
template <class Calls> auto CallAt(Calls& calls, uint64_t handle) {
    auto it = std::lower_bound(calls.begin(), calls.end(), handle,
                               [](const auto& c, uint64_t h) { return c->Handle < h; });
    return it != calls.end() && (*it)->Handle == handle ? it : calls.end();
}

} // namespace

KvSnmp::LiveCall* KvSnmp::FindCall(uint64_t handle) const {
    auto it = CallAt(FCalls, handle);
    return it == FCalls.end() ? nullptr : it->get();
}

std::unique_ptr<KvSnmp::LiveCall> KvSnmp::TakeCall(uint64_t handle) {
    auto it = CallAt(FCalls, handle);
    if (it == FCalls.end()) return nullptr;
    std::unique_ptr<LiveCall> c = std::move(*it);
    FCalls.erase(it);
    return c;
}

// Returns a finished record to the pool; past eight spares it is freed instead.
void KvSnmp::Recycle(std::unique_ptr<LiveCall> c) {
    if (!c) return;
    // What the call still owns may run code of its owner when it goes.
    std::unique_ptr<KvAsyncCall> gone = std::move(c->Call);
    gone.reset();
    // The answer's bindings go back to the reader, which writes over them.
    if (FRead.Vbs.empty()) FRead.Vbs.swap(c->Answer.Vbs);
    c->Reset();
    if (FSpare.size() < MaxSpareCalls) FSpare.push_back(std::move(c));
}

// Sleeps until an asynchronous socket is readable, the earliest due resend or time-out of those
// sessions comes, or maxMs passes. It does not sleep while completions wait. maxMs 250 gives a
// 250000 µs limit, cut to 40 ms when a session's resend falls due then.
void KvSnmp::WaitForEvents(int maxMs) {
    fd_set fds;
    FD_ZERO(&fds);
    int n = 0;
    timeval tv{maxMs / 1000, (maxMs % 1000) * 1000};
    for (auto& [k, s] : FSessions) {
        if (s->Blocking || s->Fd < 0) continue;
        timeval next{};
        int block = 1, nfds = 0;
        fd_set dummy;
        FD_ZERO(&dummy);
        snmp_sess_select_info(s->Handle, &nfds, &dummy, &next, &block);
        if (!block && timercmp(&next, &tv, <)) tv = next;
        FD_SET(s->Fd, &fds);
        n = std::max(n, s->Fd + 1);
    }
    if (!FCompleted.empty()) return;
    select(n, &fds, nullptr, nullptr, &tv);
}

void KvSnmp::NoteReadable(int fd) {
    // A running step has looked already; the next one looks for itself.
    if (FInStep) return;
    // Replaces any earlier list with this one descriptor.
    FReady.assign(1, fd);
    FReadyKnown = true;
}

// Waits up to maxUs for an answer to a chained asynchronous call. It returns true when completions
// already wait or a watched socket became readable, and the next step then reads that list without
// its own look. At most eight distinct sockets are watched; further ones are left out.
bool KvSnmp::AwaitChained(int64_t maxUs) {
    // Inside a step nothing could read what comes.
    if (FInStep) return false;
    if (!FCompleted.empty()) return true;
    pollfd fds[8];
    nfds_t n = 0;
    for (auto& c : FCalls) {
        if (!c->Call || !c->Call->Chained || c->Done || c->Detached || c->Fd < 0) continue;
        bool known = false;
        for (nfds_t i = 0; i < n; ++i)
            known = known || fds[i].fd == c->Fd;
        if (known) continue;
        if (n == std::size(fds)) break;
        fds[n++] = {c->Fd, POLLIN, 0};
    }
    // With nothing to wait on or no time to wait, it returns at once.
    if (n == 0 || maxUs <= 0) return false;
    const auto start = std::chrono::steady_clock::now();
    auto waited = [&start] {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    // An answer already in when the wait begins came while this thread was
    // busy: it tells nothing of how fast the agent answers.
    const timespec now{0, 0};
    int ready = ppoll(fds, n, &now, nullptr);
    const bool awaited = ready == 0;
    // An agent that answers within a few tens of microseconds answers
    // before a sleeping thread is woken: while answers come that fast, the
    // wait looks without sleeping and gives the processor away between
    // looks (to the agent, when it runs on this one).
    if (FQuickAnswers) {
        // Spinning is capped at 100 µs: with maxUs 500 there are up to 100 µs of yielding looks,
        // then a sleeping wait for the roughly 400 µs left.
        const int64_t spin = std::min(maxUs, QuickAnswerUs);
        while (ready == 0 && waited() < spin) {
            sched_yield();
            ready = ppoll(fds, n, &now, nullptr);
        }
    }
    if (ready == 0) {
        const int64_t left = maxUs - waited();
        if (left > 0) {
            const timespec wait{static_cast<time_t>(left / 1000000),
                                static_cast<long>(left % 1000000) * 1000};
            ready = ppoll(fds, n, &wait, nullptr);
        }
    }
    if (ready <= 0) {
        // A wait that ran out ends the quick mode.
        if (ready == 0) FQuickAnswers = false;
        return false;
    }
    // Quick mode is learned only from answers not already in at the first look, and it holds while
    // they come within 100 µs.
    if (awaited) FQuickAnswers = waited() <= QuickAnswerUs;
    FReady.clear();
    for (nfds_t i = 0; i < n; ++i)
        if (fds[i].revents) FReady.push_back(fds[i].fd);
    FReadyKnown = true;
    return true;
}

// Handlers of that request's calls will not run; the calls still finish and their records are
// recycled.
void KvSnmp::DetachCalls(const KvSNMPRequest* request) {
    for (auto& c : FCalls)
        if (c->Call && c->Call->Request == request) c->Detached = true;
}

// Counts asynchronous calls not detached, including those finished but not yet delivered.
int KvSnmp::PendingCalls() const {
    int n = 0;
    for (auto& c : FCalls)
        if (c->Call && !c->Detached) ++n;
    return n;
}

// The sockets a pump should watch: those of asynchronous sessions that have an open socket.
std::vector<int> KvSnmp::AsyncSockets() const {
    std::vector<int> fds;
    for (auto& [k, s] : FSessions)
        if (!s->Blocking && s->Fd >= 0) fds.push_back(s->Fd);
    return fds;
}
