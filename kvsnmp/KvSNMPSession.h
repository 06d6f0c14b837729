#pragma once
// The program's SNMP session: default settings every request starts from,
// the session manager over Net-SNMP (GlobalSnmp) and the hand-over of
// asynchronous answers to the request engine.
#include "kvsnmp/KvSNMPAnswer.h"
#include "kvsnmp/KvSNMPPdu.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class KvSNMPRequest;
struct KvSNMPError;
class KvSNMPVarList;

struct KvSNMPDevice {
    std::string Address;
    uint16_t Port = 0;
};

struct KvSNMPScope {
    std::string ContextEngineId;
    std::string ContextName;
};

struct KvSNMPSecurity {
    uint8_t Version = 0; // 0 v1, 1 v2c, 3 v3
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0; // 1 none, 2 MD5, 3 SHA
    int32_t PrivProtocol = 0; // 1 none, 2 DES, 9 IDEA
};

struct KvSNMPSettings {
    KvSNMPDevice Device;
    KvSNMPScope Scope;
    KvSNMPSecurity Security;
    int32_t Timeout = 0; // hundredths of a second
};

extern KvSNMPSettings DefaultSNMPSettings;

// Exchange outcomes in the numbering that TranslateStatus understands.
namespace KvStatus {
constexpr int32_t Success = 0;
constexpr int32_t OperationFailed = -1;
constexpr int32_t ResourceUnavailable = -2;
constexpr int32_t InternalError = -3;
constexpr int32_t Timeout = -5;
constexpr int32_t AsyncResponse = -6; // callback reason: an answer arrived
constexpr int32_t SessionClosed = -8;
constexpr int32_t InvalidPdu = -11;
constexpr int32_t InvalidOid = -17;
constexpr int32_t InvalidAddress = -18;
constexpr int32_t TransportFailed = -22;
constexpr int32_t UsmError = 1401;
constexpr int32_t UsmUnsupportedSecurityLevel = 1403;
constexpr int32_t UsmUnknownSecurityName = 1404;
constexpr int32_t UsmEncryptionError = 1405;
constexpr int32_t UsmDecryptionError = 1406;
constexpr int32_t UsmAuthenticationError = 1407;
constexpr int32_t UsmAuthenticationFailure = 1408;
constexpr int32_t UsmParseError = 1409;
constexpr int32_t UsmUnknownEngineId = 1410;
constexpr int32_t UsmNotInTimeWindow = 1411;
constexpr int32_t UsmUnsupportedAuthProtocol = 1412;
constexpr int32_t UsmUnsupportedPrivProtocol = 1413;
constexpr int32_t MpUnsupportedSecurityModel = -1402;
constexpr int32_t MpNotInTimeWindow = -1403;
constexpr int32_t MpInvalidMessage = -1405;
constexpr int32_t MpInvalidEngineId = -1406;
constexpr int32_t MpParseError = -1408;
constexpr int32_t MpUnknownPduHandlers = -1415;
constexpr int32_t MpUnavailableContext = -1416;
constexpr int32_t MpUnknownContext = -1417;
} // namespace KvStatus

// Who is asked and how: address, version, credentials, time-out, retries.
struct KvTarget {
    KvSNMPDevice Device;
    std::string ResolvedAddress; // Device.Address in dotted form, looked up when a request starts
    KvSNMPScope Scope;
    KvSNMPSecurity Security;
    int32_t Timeout = 100;
    int32_t Retries = 1;
};

// Receives the outcome of one asynchronous send: the reason (answer,
// time-out, session closed), the answer and the target it went to. The
// request engine binds its continuation in here (KvLifetime.h).
using KvAsyncHandler = std::function<void(int32_t reason, KvPdu* pdu, const KvTarget* target)>;

// Travels with every asynchronous send; the manager keeps it in its table of
// live calls and hands it back exactly once, inside a pump step.
struct KvAsyncCall {
    KvAsyncHandler Handler;
    KvSNMPRequest* Request = nullptr; // whose calls DetachCalls drops
    KvPduKind Kind = KvPduKind::Get;  // what was sent: a Set answer is never read as a walk's end
    // The next step of a walk, sent from the continuation of the one before:
    // the step that sent it may wait a moment for its answer (AwaitChained).
    bool Chained = false;
};

void AsyncTrampoline(int32_t reason, void* session, KvPdu* pdu, const KvTarget* target, KvAsyncCall* call);

// Session manager over Net-SNMP's single-session API. Sessions are cached by
// agent and credentials, blocking and asynchronous traffic apart.
class KvSnmp {
public:
    // Sets the library up (no configuration, persistent or MIB files) and
    // checks that a UDP socket can be made; status 0 on success.
    explicit KvSnmp(int32_t& status);
    ~KvSnmp();
    KvSnmp(const KvSnmp&) = delete;
    KvSnmp& operator=(const KvSnmp&) = delete;

    void SetupV3(const std::string& localEngineId, uint32_t boots);

    // Blocking exchange on the blocking session of the target. On an answer
    // the PDU holds the answer's bindings; otherwise it keeps what was sent.
    int32_t Send(KvPduKind kind, KvPdu& pdu, const KvTarget& target);

    // Asynchronous send; 0 when accepted (the call then completes exactly
    // once, from ProcessEvents), else the refusal status (nothing pending).
    int32_t AsyncSend(KvPduKind kind, const KvPdu& pdu, const KvTarget& target,
                      std::unique_ptr<KvAsyncCall> call);

    // The pending-event step: reads every waiting datagram of the
    // asynchronous sessions, runs time-outs and retries, then delivers the
    // completions. A call from inside a completion returns at once.
    void ProcessEvents();
    bool InEventStep() const { return FInStep; }
    // Runs when a step ends, however it was started (the pump, or a
    // request's final wait); must not throw.
    std::function<void()> OnStepEnded;

    // Waits (without delivering) until an asynchronous socket is readable or
    // the library's next time-out is due, at most maxMs.
    void WaitForEvents(int maxMs);
    // Waits at most maxUs microseconds for an answer to a chained call still
    // out; true when one may have come (a step should follow at once), false
    // at once when no chained call is out.
    bool AwaitChained(int64_t maxUs);
    // Whether the next chained wait looks without sleeping at first.
    bool AwaitsQuickAnswers() const { return FQuickAnswers; }
    // The caller has just seen this asynchronous socket readable: the next
    // step reads it without looking at the sockets again.
    void NoteReadable(int fd);

    // Pending calls of a request about to be destroyed are dropped unseen.
    void DetachCalls(const KvSNMPRequest* request);
    int PendingCalls() const;

    std::vector<int> AsyncSockets() const;
    std::function<void()> OnSocketsChanged;
    // A call waits for its answer, its time-out or its delivery: the pump's
    // timer has work only then. The hook runs when an asynchronous call was
    // accepted.
    bool HasCalls() const { return !FCalls.empty(); }
    std::function<void()> OnCallsPending;

    struct Session;
    struct LiveCall;

    // Everything a session is opened with, compared field by field, so that
    // no text in a community or credential can make two sets look alike.
    struct Credentials {
        uint8_t Version = 0;
        std::string Community; // v1/v2c: the one of the PDU kind
        std::string SecurityName;
        int32_t SecurityLevel = 0;
        int32_t AuthProtocol = 0;
        std::string AuthPassword;
        int32_t PrivProtocol = 0;
        std::string PrivPassword;
        auto operator<=>(const Credentials&) const = default;
    };
    struct SessionKey {
        bool Blocking = false;
        std::string Agent; // dotted address:port
        Credentials Cred;
        auto operator<=>(const SessionKey&) const = default;
    };
    using UserKey = std::pair<std::string, std::string>; // agent, v3 security name

private:
    Session* SessionFor(const KvTarget& target, KvPduKind kind, bool blocking, int32_t& status);
    Session* OpenSession(const KvTarget& target, const SessionKey& key, int32_t& status);
    void CloseSession(const SessionKey& key);
    int32_t Submit(Session* session, KvPduKind kind, const KvPdu& pdu, uint64_t handle);
    void ReadAndExpire(Session* session, bool readable);
    void Deliver();
    std::unique_ptr<LiveCall> NewCall();
    LiveCall* AddCall(std::unique_ptr<LiveCall> call);
    LiveCall* FindCall(uint64_t handle) const;
    std::unique_ptr<LiveCall> TakeCall(uint64_t handle);
    void Recycle(std::unique_ptr<LiveCall> call);

    static int NetSnmpCallback(int op, struct snmp_session* session, int reqid, struct snmp_pdu* pdu,
                               void* magic);
    static int ParseAnswer(struct snmp_session* session, struct snmp_pdu* pdu, unsigned char* data,
                           size_t size);

    std::map<SessionKey, std::unique_ptr<Session>> FSessions;
    std::map<std::string, std::string> FEngineIds;    // agent -> discovered engine ID
    std::map<std::string, uint64_t> FDiscoveryFailed; // agent -> tick count of a discovery that timed out
    std::map<UserKey, Credentials> FV3UserTuple;      // credentials in use per v3 user
    // Live calls by handle; handles only grow, so the order of making is the
    // order of handles.
    std::vector<std::unique_ptr<LiveCall>> FCalls;
    // Finished calls, kept with the room of their strings for the next sends.
    std::vector<std::unique_ptr<LiveCall>> FSpare;
    std::vector<uint64_t> FCompleted;
    std::vector<uint64_t> FDelivering; // the batch a step delivers
    uint64_t FNextHandle = 1;
    SessionKey FKey; // made anew for every send, in place
    // The session the last send found, and its key in FSessions; cleared
    // whenever a session closes.
    const SessionKey* FLastKey = nullptr;
    Session* FLastSession = nullptr;
    bool FInStep = false;
    std::vector<Session*> FAsyncScratch; // the sessions a step looks at
    // Sockets AwaitChained found readable, for the step that follows it.
    std::vector<int> FReady;
    bool FReadyKnown = false;
    // Whether the last chained answer came within QuickAnswerUs (see AwaitChained).
    bool FQuickAnswers = true;
    // The bindings of the answer our own reader took, for the callback that
    // the library makes with that answer's PDU. A delivered answer's bindings
    // come back here, to be written over by the next.
    const struct snmp_pdu* FReadPdu = nullptr;
    KvAnswer FRead;
};

extern KvSnmp* GlobalSnmp;

// Lets waiting code keep the program alive: the toolkit-bound pump installs
// its message processing here; without it a wait runs the pump step itself.
extern std::function<void()> KvProcessMessagesHook;

// Receives an exception that a continuation raised where no caller can take
// it (a request's destructor waiting for its answers); the event pump puts
// the toolkit's exception box here. Without it the exception is dropped.
extern std::function<void(const std::exception&)> KvHandleExceptionHook;

// Runs when StartSession has set everything up; the event pump hooks in here.
extern std::function<void()> KvSnmpStartPump;

void StartSession(const std::string& directory);
