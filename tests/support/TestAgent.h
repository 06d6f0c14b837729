// Scriptable SNMPv1/v2c agent for tests.
//
//   vqrtest::TestAgent agent;                       // communities "public" / "private"
//   agent.set("1.3.6.1.2.1.1.5.0", Value::OctetString("sw1"));
//   agent.loadSnmprec("1.3.6.1.2.1.1.3.0|67|12345\n");
//   agent.declareRowStatus("1.3.6.1.6.3.12.1.2.1", 9);  // column 9 of that entry is RowStatus
//   agent.faults().add(Fault::drop().on(PduType::GetNext).times(2));
//   agent.start();                                  // 127.0.0.1, port chosen by the system
//   ... talk to 127.0.0.1:agent.port() ...
//   ASSERT_TRUE(agent.waitForPdus(3, 2s));
//   auto pdus = agent.log();                        // every PDU received, in order
//
// The agent runs in its own thread with its own codec and never calls
// Net-SNMP. Every public member is safe to call while it runs. GET, GETNEXT
// and SET are served; a GETBULK is logged and answered with genErr.
#pragma once

#include "tests/support/Ber.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vqrtest {

// One PDU as the agent received it (also those it then dropped or answered with a fault).
struct ReceivedPdu {
    Version version = Version::V2c;
    std::string community;
    PduType type = PduType::Get;
    int32_t requestId = 0;
    std::vector<VarBind> varbinds;
};
std::string toString(const ReceivedPdu& p);

// A fault applies to the requests it matches: by PDU type (`on`) and by the
// OID of any varbind of the request (`at` exact, `under` subtree). Unless
// `times` says otherwise it hits the first matching request only. Faults that
// touch single varbinds (wrong type, exceptions, OID changes) touch the
// matching varbinds, or all of them when no OID filter is given.
struct Fault {
    enum class Kind {
        Drop,             // no answer at all
        Delay,            // answer after `delay`; other requests are answered meanwhile
        ErrorStatus,      // error-status/index as given (index 0 = the first matching varbind, 1-based)
        FewerVarbinds,    // answer with only the first `keep` varbinds
        ExtraVarbind,     // answer carries `replacement` = `value` after its own varbinds
        ReverseVarbinds,  // answer's varbinds in reverse order
        RepeatOid,        // answer names the request's own OID (a non-increasing GETNEXT step)
        ReplaceOid,       // answer names `oid` instead
        ExceptionValue,   // value becomes noSuchObject/noSuchInstance/endOfMibView
        WrongType,        // value replaced by `value`
        ForeignRequestId, // answer carries another request id
        Malformed,        // answer is cut short so that it does not decode
    };

    Kind kind = Kind::Drop;
    std::optional<PduType> pdu;
    std::optional<Oid> oid;
    bool exact = false;
    int remaining = 1; // < 0: every matching request
    std::chrono::milliseconds delay{0};
    int32_t errorStatus = 0;
    int32_t errorIndex = 0;
    bool literalIndex = false; // errorIndex as given, 0 and past the end included
    size_t keep = 0;
    Oid replacement;
    Value value;
    bool thenAnswer = false; // ForeignRequestId/Malformed: send the proper answer right after

    static Fault drop();
    static Fault delayBy(std::chrono::milliseconds d);
    static Fault error(int32_t status, int32_t index = 0);
    // The error-index exactly as given: 0, or beyond the varbinds.
    static Fault errorWithIndex(int32_t status, int32_t index);
    // v1 way of saying "no such variable": error-status noSuchName at the matching varbind.
    static Fault noSuchName();
    static Fault fewerVarbinds(size_t keep);
    static Fault extraVarbind(const std::string& oid, Value v);
    static Fault reverseVarbinds();
    static Fault repeatOid();
    static Fault replaceOid(const std::string& oid);
    static Fault endOfMibView();
    static Fault noSuchObject();
    static Fault noSuchInstance();
    static Fault wrongType(Value v);
    static Fault foreignRequestId();
    static Fault malformed();

    Fault& on(PduType t) {
        pdu = t;
        return *this;
    }
    Fault& at(const std::string& o) {
        oid = parseOid(o);
        exact = true;
        return *this;
    }
    Fault& under(const std::string& o) {
        oid = parseOid(o);
        exact = false;
        return *this;
    }
    Fault& times(int n) {
        remaining = n;
        return *this;
    }
    Fault& always() { return times(-1); }
    Fault& followedByAnswer() {
        thenAnswer = true;
        return *this;
    }
};

class FaultList {
public:
    void add(Fault f);
    // Shorthands for the common cases.
    void dropNext(int n) { add(Fault::drop().times(n)); }
    void clear();
    // Faults not yet used up.
    size_t pending() const;

private:
    friend class TestAgent;
    std::vector<Fault> take(const Message& request);
    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
};

class TestAgent {
public:
    TestAgent();
    ~TestAgent();
    TestAgent(const TestAgent&) = delete;
    TestAgent& operator=(const TestAgent&) = delete;

    // Binds 127.0.0.1 (port 0 = the system picks) and starts the agent thread; throws std::runtime_error.
    void start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return port_; }

    // Requests with an unknown community are logged and dropped; SET with the read community
    // gets noAccess (v2c) or noSuchName (v1).
    void setCommunities(std::string read, std::string write);

    // ---- data
    void set(const std::string& oid, Value v);
    void remove(const std::string& oid);
    std::optional<Value> get(const std::string& oid) const;
    std::map<Oid, Value> snapshot() const;
    void clearData();
    // Lines "oid|tag|value" with the snmprec tags 2 4 4x 5 6 64 65 66 67 68 70; '#' starts a comment.
    // Throws std::invalid_argument naming the bad line.
    void loadSnmprec(const std::string& text);
    void loadSnmprecFile(const std::string& path);
    // Cells under `entryOid` form a table whose column `column` is RowStatus: SET
    // createAndGo(4)/createAndWait(5) makes a row, destroy(6) removes every cell of it.
    void declareRowStatus(const std::string& entryOid, uint32_t column);
    // SETs under `prefix` get notWritable (v2c) / noSuchName (v1).
    void declareReadOnly(const std::string& prefix);

    // ---- faults
    FaultList& faults() { return faults_; }

    // ---- log
    std::vector<ReceivedPdu> log() const;
    size_t pduCount() const;
    // Only the PDUs of one type, in arrival order.
    std::vector<ReceivedPdu> log(PduType type) const;
    void clearLog();
    // Waits until at least `n` PDUs are in the log; false on timeout.
    bool waitForPdus(size_t n, std::chrono::milliseconds timeout) const;
    // Datagrams that did not decode as v1/v2c messages.
    size_t undecodableCount() const { return undecodable_.load(); }

private:
    struct RowTable {
        Oid entry;
        uint32_t column;
    };
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::string packet;
        std::string peer; // raw sockaddr_in
    };

    void run();
    void handle(const std::string& packet, const std::string& peer);
    bool knownCommunity(const std::string& community) const;
    // `mayWrite` false: a SET is checked and answered but changes nothing.
    std::optional<Message> answer(const Message& req, bool mayWrite);
    void answerGet(const Message& req, Message& resp);
    void answerGetNext(const Message& req, Message& resp);
    // Fills `resp` with the error and returns false when the SET must be refused.
    bool checkSet(const Message& req, Message& resp) const;
    void applySet(const Message& req);
    void sendTo(const std::string& packet, const std::string& peer);
    const RowTable* rowTableOf(const Oid& oid) const;
    bool isReadOnly(const Oid& oid) const;

    mutable std::mutex dataMutex_;
    std::map<Oid, Value> data_;
    std::vector<RowTable> rowTables_;
    std::vector<Oid> readOnly_;
    std::string readCommunity_ = "public";
    std::string writeCommunity_ = "private";

    FaultList faults_;

    mutable std::mutex logMutex_;
    mutable std::condition_variable logChanged_;
    std::vector<ReceivedPdu> log_;
    std::atomic<size_t> undecodable_{0};

    std::vector<Pending> pending_; // agent thread only
    int fd_ = -1;
    int wakeFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace vqrtest
