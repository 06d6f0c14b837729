// The session manager against the test agent and snmpd over loopback.
#include "kvsnmp/KvSNMPSession.h"
#include "platform/Clock.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/SnmpdServer.h"
#include "tests/support/TestAgent.h"

// net-snmp-config.h must come first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

using kvtest::PumpUntil;
using kvtest::Snmp;

// Keeps the reason and its own copy of the delivered PDU, so later checks do not reach back
// through the handler's pointer.
struct Completion {
    int32_t Reason = 0;
    KvPdu Pdu;
};

// InsideStep starts true and turns false for good if any call is delivered while InEventStep()
// reports false.
struct Recorder {
    std::vector<Completion> Calls;
    bool InsideStep = true;

    void Handler(int32_t reason, KvPdu* pdu) {
        InsideStep = InsideStep && Snmp().InEventStep();
        Calls.push_back({reason, *pdu});
    }

    // The handler captures `this`, so the Recorder must outlive delivery of every call it sends.
    // `request`, when given, is the owner that DetachCalls can later name. The return value is
    // AsyncSend's status, where 0 means the call was queued.
    int32_t Send(KvPduKind kind, const KvPdu& pdu, const KvTarget& target, KvSNMPRequest* request = nullptr) {
        auto call = std::make_unique<KvAsyncCall>();
        call->Handler = [this](int32_t reason, KvPdu* answer, const KvTarget*) { Handler(reason, answer); };
        call->Request = request;
        return Snmp().AsyncSend(kind, pdu, target, std::move(call));
    }
};

// Names only; each value stays at its default for a Get.
KvPdu GetPdu(std::initializer_list<const char*> oids) {
    KvPdu p;
    for (auto o : oids) {
        KvVb vb;
        vb.Oid = o;
        p.Vbs.push_back(vb);
    }
    return p;
}

// Version 1 goes out as v2c. With the scale noted later in this file (20 for 200 ms), a Timeout of
// 100 is 1 s per try, and Retries 1 allows two sends in all.
KvTarget CommunityTarget(uint16_t port, uint8_t version = 1) {
    KvTarget t;
    t.Device = {"127.0.0.1", port};
    t.Security.Version = version;
    t.Security.ReadCommunity = "public";
    t.Security.WriteCommunity = "private";
    t.Timeout = 100;
    t.Retries = 1;
    return t;
}

class AgentExchange : public ::testing::Test {
protected:
    // Each test gets a fresh agent with two string values, started before the test body runs.
    void SetUp() override {
        Agent.set("1.3.6.1.2.1.1.5.0", Value::OctetString("sw1"));
        Agent.set("1.3.6.1.2.1.1.6.0", Value::OctetString("lab"));
        Agent.start();
    }
    TestAgent Agent;
};

TEST_F(AgentExchange, AsyncGetIsDeliveredOnceAndOnlyInsideAPumpStep) {
    Recorder r;
    ASSERT_EQ(r.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.5.0"}), CommunityTarget(Agent.port())), 0);
    ASSERT_TRUE(Agent.waitForPdus(1, 2s));
    // The answer is on its way; nothing may arrive outside a step.
    Snmp().WaitForEvents(500);
    EXPECT_TRUE(r.Calls.empty());
    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    // Extra steps after the first delivery show that the call is delivered only once.
    for (int i = 0; i < 3; ++i)
        Snmp().ProcessEvents();
    ASSERT_EQ(r.Calls.size(), 1u);
    EXPECT_TRUE(r.InsideStep);
    EXPECT_EQ(r.Calls[0].Reason, KvStatus::AsyncResponse);
    EXPECT_EQ(r.Calls[0].Pdu.ErrorStatus, 0);
    ASSERT_EQ(r.Calls[0].Pdu.Vbs.size(), 1u);
    EXPECT_EQ(r.Calls[0].Pdu.Vbs[0].Octets, "sw1");
    EXPECT_EQ(Snmp().PendingCalls(), 0);
}

TEST_F(AgentExchange, BlockingGetDuringOutstandingAsyncGetGetsItsOwnAnswer) {
    // The 300 ms delay keeps the asynchronous Get outstanding while the blocking Get is sent and
    // answered.
    Agent.faults().add(Fault::delayBy(300ms).at("1.3.6.1.2.1.1.5.0"));
    Recorder r;
    ASSERT_EQ(r.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.5.0"}), CommunityTarget(Agent.port())), 0);
    ASSERT_TRUE(Agent.waitForPdus(1, 2s));

    KvPdu blocking = GetPdu({"1.3.6.1.2.1.1.6.0"});
    ASSERT_EQ(Snmp().Send(KvPduKind::Get, blocking, CommunityTarget(Agent.port())), 0);
    ASSERT_EQ(blocking.Vbs.size(), 1u);
    EXPECT_EQ(blocking.Vbs[0].Octets, "lab");
    // The blocking wait must not hand the asynchronous answer to its handler.
    EXPECT_TRUE(r.Calls.empty());

    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    EXPECT_EQ(r.Calls[0].Pdu.Vbs[0].Octets, "sw1");
}

TEST_F(AgentExchange, DroppedRequestIsRetriedOnceThenTimesOut) {
    Agent.faults().add(Fault::drop().always());
    KvTarget t = CommunityTarget(Agent.port());
    // Two tries of 200 ms give about 400 ms. The lower bound of 380 ms leaves room for timer
    // slack, and the agent must see exactly two PDUs.
    t.Timeout = 20; // 200 ms

    // Blocking and asynchronous alike.
    auto start = std::chrono::steady_clock::now();
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.5.0"});
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, t), KvStatus::Timeout);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 380ms);
    EXPECT_LT(elapsed, 1500ms);
    EXPECT_EQ(Agent.pduCount(), 2u);
    ASSERT_EQ(p.Vbs.size(), 1u);
    // After a timeout the PDU still holds the binding it asked for.
    EXPECT_EQ(p.Vbs[0].Oid, "1.3.6.1.2.1.1.5.0");

    // Clearing the log makes the asynchronous case count only its own two tries.
    Agent.clearLog();
    Recorder r;
    start = std::chrono::steady_clock::now();
    ASSERT_EQ(r.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.5.0"}), t), 0);
    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 380ms);
    EXPECT_LT(elapsed, 1500ms);
    ASSERT_EQ(r.Calls.size(), 1u);
    EXPECT_EQ(r.Calls[0].Reason, KvStatus::Timeout);
    EXPECT_EQ(Agent.pduCount(), 2u);
}

TEST_F(AgentExchange, CallsEndingWithoutAnAnswerCarryNoBindingsOfEarlierAnswers) {
    // Answered, timed out, answered again, in turn on one session: an
    // outcome without an answer never shows bindings of one before it.
    KvTarget t = CommunityTarget(Agent.port());
    // 100 ms and no retry keep each dropped round short.
    t.Timeout = 10;
    t.Retries = 0;
    Recorder r;
    for (const bool drop : {false, true, false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "answered");
        // Faults are cleared every round so that a drop does not carry into the next answered
        // round.
        Agent.faults().clear();
        if (drop) Agent.faults().add(Fault::drop().always());
        r.Calls.clear();
        ASSERT_EQ(r.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.6.0"}), t), 0);
        ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
        ASSERT_EQ(r.Calls.size(), 1u);
        if (drop) {
            EXPECT_EQ(r.Calls[0].Reason, KvStatus::Timeout);
            // A timeout must come with no bindings at all, not the previous round's answer.
            EXPECT_TRUE(r.Calls[0].Pdu.Vbs.empty());
        } else {
            EXPECT_EQ(r.Calls[0].Reason, KvStatus::AsyncResponse);
            ASSERT_EQ(r.Calls[0].Pdu.Vbs.size(), 2u);
            EXPECT_EQ(r.Calls[0].Pdu.Vbs[0].Oid, "1.3.6.1.2.1.1.5.0");
            EXPECT_EQ(r.Calls[0].Pdu.Vbs[0].Octets, "sw1");
            EXPECT_EQ(r.Calls[0].Pdu.Vbs[1].Oid, "1.3.6.1.2.1.1.6.0");
            EXPECT_EQ(r.Calls[0].Pdu.Vbs[1].Octets, "lab");
        }
    }
    EXPECT_EQ(Snmp().PendingCalls(), 0);
}

TEST_F(AgentExchange, ReadCommunityOnGetAndGetNextWriteCommunityOnSet) {
    Agent.setCommunities("reader-x", "writer-y");
    // Version 0 makes these v1 exchanges, as the log check confirms.
    KvTarget t = CommunityTarget(Agent.port(), 0);
    t.Security.ReadCommunity = "reader-x";
    t.Security.WriteCommunity = "writer-y";

    KvPdu get = GetPdu({"1.3.6.1.2.1.1.5.0"});
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, get, t), 0);
    KvPdu next = GetPdu({"1.3.6.1.2.1.1.5"});
    EXPECT_EQ(Snmp().Send(KvPduKind::GetNext, next, t), 0);
    KvPdu set;
    KvVb v;
    v.Oid = "1.3.6.1.2.1.1.6.0";
    v.Type = vbOctetString;
    v.Octets = "roof";
    set.Vbs.push_back(v);
    EXPECT_EQ(Snmp().Send(KvPduKind::Set, set, t), 0);
    Recorder r;
    ASSERT_EQ(r.Send(KvPduKind::Set, set, t), 0);
    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    EXPECT_EQ(r.Calls[0].Pdu.ErrorStatus, 0);

    auto log = Agent.log();
    // The log order is blocking Get, blocking GetNext, blocking Set, then the asynchronous Set.
    ASSERT_EQ(log.size(), 4u);
    const std::pair<PduType, const char*> expected[] = {{PduType::Get, "reader-x"},
                                                        {PduType::GetNext, "reader-x"},
                                                        {PduType::Set, "writer-y"},
                                                        {PduType::Set, "writer-y"}};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, expected[i].first) << i;
        EXPECT_EQ(log[i].community, expected[i].second) << i;
        EXPECT_EQ(log[i].version, Version::V1) << i;
    }
    ASSERT_EQ(log[2].varbinds.size(), 1u);
    // log[2] is the blocking Set. Its value must arrive as sent, and the agent's store must then
    // hold it.
    EXPECT_EQ(log[2].varbinds[0].value, Value::OctetString("roof"));
    EXPECT_EQ(Agent.get("1.3.6.1.2.1.1.6.0"), Value::OctetString("roof"));
}

// The community is sent as given, whatever characters it holds.
TEST_F(AgentExchange, CommunitiesWithSeparatorCharactersArriveIntact) {
    const std::pair<const char*, const char*> cases[] = {
        {"pub|lic", "pri|vate"}, {"|", "||"}, {"trailing|", "|leading"}, {"a:1|b", "a|1:b"}};
    for (const auto& [read, write] : cases) {
        SCOPED_TRACE(read);
        // The agent takes the new pair and its log is cleared, so each case logs exactly its Get
        // and then its Set.
        Agent.setCommunities(read, write);
        Agent.clearLog();
        KvTarget t = CommunityTarget(Agent.port());
        t.Timeout = 50;
        t.Security.ReadCommunity = read;
        t.Security.WriteCommunity = write;
        KvPdu get = GetPdu({"1.3.6.1.2.1.1.5.0"});
        EXPECT_EQ(Snmp().Send(KvPduKind::Get, get, t), 0);
        KvPdu set;
        KvVb v;
        v.Oid = "1.3.6.1.2.1.1.6.0";
        v.Type = vbOctetString;
        v.Octets = "roof";
        set.Vbs.push_back(v);
        Recorder r;
        ASSERT_EQ(r.Send(KvPduKind::Set, set, t), 0);
        ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
        EXPECT_EQ(r.Calls[0].Pdu.ErrorStatus, 0);

        auto log = Agent.log();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].community, read);
        EXPECT_EQ(log[1].community, write);
    }
}

TEST_F(AgentExchange, AgentErrorStatusComesBackWithTheAnswerBindings) {
    // An agent error comes back as the blocking send's return value, here 5, with the error index
    // set on the PDU.
    Agent.faults().add(Fault::error(err::genErr, 1));
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.5.0"});
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, CommunityTarget(Agent.port())), 5);
    EXPECT_EQ(p.ErrorIndex, 1);

    Agent.faults().add(Fault::noSuchName());
    Recorder r;
    // On the asynchronous path the same kind of error is a normal response, with the agent's
    // status in ErrorStatus and not in the reason.
    ASSERT_EQ(r.Send(KvPduKind::GetNext, GetPdu({"1.3.6.1.2.1.1.6.0"}), CommunityTarget(Agent.port(), 0)), 0);
    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    EXPECT_EQ(r.Calls[0].Reason, KvStatus::AsyncResponse);
    EXPECT_EQ(r.Calls[0].Pdu.ErrorStatus, 2);
}

TEST_F(AgentExchange, CallOfADeletedRequestIsDroppedAndNeverDelivered) {
    Agent.faults().add(Fault::delayBy(100ms));
    Recorder r;
    // The Recorder's own address is given as the request that owns the call, and DetachCalls names
    // the same pointer.
    auto* fakeRequest = reinterpret_cast<KvSNMPRequest*>(&r);
    ASSERT_EQ(
        r.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.5.0"}), CommunityTarget(Agent.port()), fakeRequest), 0);
    EXPECT_EQ(Snmp().PendingCalls(), 1);
    // Detaching removes the call from the pending count at once, before its answer has arrived.
    Snmp().DetachCalls(fakeRequest);
    EXPECT_EQ(Snmp().PendingCalls(), 0);

    // A later call on the same session still arrives; the detached one never does.
    Recorder later;
    ASSERT_EQ(later.Send(KvPduKind::Get, GetPdu({"1.3.6.1.2.1.1.6.0"}), CommunityTarget(Agent.port())), 0);
    ASSERT_TRUE(PumpUntil([&] { return !later.Calls.empty(); }));
    ASSERT_TRUE(Agent.waitForPdus(2, 2s));
    // Ten more rounds of 30 ms run well past the 100 ms delay, so the detached call's answer has
    // come in and must have been dropped.
    for (int i = 0; i < 10; ++i) {
        Snmp().WaitForEvents(30);
        Snmp().ProcessEvents();
    }
    EXPECT_TRUE(r.Calls.empty());
}

struct RefusedCase {
    const char* Name;
    int32_t SecurityModel, SecurityLevel, AuthProtocol, PrivProtocol;
    const char* AuthPassword;
    const char* PrivPassword;
    int32_t Status;
};

// v3 settings the library cannot serve fail before anything is sent.
TEST_F(AgentExchange, UnusableV3SettingsFailWithoutSending) {
    // Each setting is tried blocking and then asynchronously. Both must return the status at once,
    // so the pending count stays 0 and the agent sees no packet at all, not even one it cannot
    // decode.
    const RefusedCase cases[] = {
        {"IDEA privacy", 3, 3, 3, 9, "auth-pass", "priv-pass", KvStatus::UsmUnsupportedPrivProtocol},
        {"empty auth pass phrase", 3, 2, 2, 1, "", "", KvStatus::UsmAuthenticationError},
        {"empty priv pass phrase", 3, 3, 2, 2, "auth-pass", "", KvStatus::UsmEncryptionError},
        {"auth level without protocol", 3, 2, 1, 1, "auth-pass", "", KvStatus::UsmUnsupportedAuthProtocol},
        {"level 0", 3, 0, 1, 1, "", "", KvStatus::UsmUnsupportedSecurityLevel},
        {"security model 1", 1, 1, 1, 1, "", "", KvStatus::MpUnsupportedSecurityModel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        KvTarget t = CommunityTarget(Agent.port(), 3);
        t.Security.SecurityName = "someone";
        t.Security.SecurityModel = c.SecurityModel;
        t.Security.SecurityLevel = c.SecurityLevel;
        t.Security.AuthProtocol = c.AuthProtocol;
        t.Security.PrivProtocol = c.PrivProtocol;
        t.Security.AuthPassword = c.AuthPassword;
        t.Security.PrivPassword = c.PrivPassword;
        KvPdu p = GetPdu({"1.3.6.1.2.1.1.5.0"});
        EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, t), c.Status);
        Recorder r;
        EXPECT_EQ(r.Send(KvPduKind::Get, p, t), c.Status);
    }
    EXPECT_EQ(Agent.pduCount(), 0u);
    EXPECT_EQ(Agent.undecodableCount(), 0u);
    EXPECT_EQ(Snmp().PendingCalls(), 0);
}

TEST_F(AgentExchange, BadAddressAndBadOidAreRefused) {
    KvTarget t = CommunityTarget(Agent.port());
    // The .invalid top-level domain is reserved and never resolves.
    t.Device.Address = "no.such.host.invalid";
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.5.0"});
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, t), KvStatus::InvalidAddress);
    KvPdu bad = GetPdu({"1.3.x.1"});
    Recorder r;
    // The malformed OID is refused by the send itself, so no call stays pending.
    EXPECT_EQ(r.Send(KvPduKind::Get, bad, CommunityTarget(Agent.port())), KvStatus::InvalidOid);
    EXPECT_EQ(Snmp().PendingCalls(), 0);
    EXPECT_EQ(Agent.pduCount(), 0u);
}

// What the library logs goes through our handler, with every community and
// pass phrase in use blanked out.
TEST(LogRedaction, LibraryMessagesArriveWithSecretsBlanked) {
    TestAgent agent;
    agent.setCommunities("s3cret-read", "s3cret-write");
    agent.start();
    KvTarget t = CommunityTarget(agent.port());
    t.Security.ReadCommunity = "s3cret-read";
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.5.0"});
    // This exchange puts the read community in use before anything is logged.
    ASSERT_EQ(Snmp().Send(KvPduKind::Get, p, t), 0);
    // The agent speaks no v3: the discovery times out, the pass phrase is in use all the same.
    KvTarget v3 = t;
    v3.Security.Version = 3;
    v3.Security.SecurityModel = 3;
    v3.Security.SecurityName = "logger";
    v3.Security.SecurityLevel = 2;
    v3.Security.AuthProtocol = 3;
    v3.Security.AuthPassword = "pass-phrase-9";
    // 50 ms per try keeps the expected discovery timeout short.
    v3.Timeout = 5;
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, v3), KvStatus::Timeout);

    testing::internal::CaptureStderr();
    snmp_log(LOG_ERR, "community %s, pass phrase %s rejected\n", "s3cret-read", "pass-phrase-9");
    snmp_log(LOG_DEBUG, "debug chatter\n");
    const std::string out = testing::internal::GetCapturedStderr();
    // The error message comes out with an "snmp: " prefix and each secret replaced by ***, while
    // the debug message prints nothing.
    EXPECT_EQ(out, "snmp: community ***, pass phrase *** rejected\n");
}

// ---------------------------------------------------------------------------

class SnmpdExchange : public ::testing::Test {
public:
    // One snmpd serves the whole suite; it is started before the first test and deleted after the
    // last.
    static void SetUpTestSuite() {
        Server = new SnmpdServer;
        Server->start();
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }
    static KvTarget UserTarget(const SnmpUser& u) {
        KvTarget t;
        t.Device = {"127.0.0.1", Server->port()};
        t.Security.Version = 3;
        t.Security.SecurityModel = 3;
        t.Security.SecurityName = u.name;
        // The level is 3 when a privacy protocol is named and 2 otherwise. The auth protocol is 2
        // for "MD5" and 3 for any other name, and the privacy protocol is 2 when one is named and
        // 1 otherwise.
        t.Security.SecurityLevel = u.privProto.empty() ? 2 : 3;
        t.Security.AuthProtocol = u.authProto == "MD5" ? 2 : 3;
        t.Security.AuthPassword = u.authPass;
        t.Security.PrivProtocol = u.privProto.empty() ? 1 : 2;
        t.Security.PrivPassword = u.privPass;
        t.Timeout = 100;
        t.Retries = 1;
        return t;
    }
    static SnmpdServer* Server;
};
SnmpdServer* SnmpdExchange::Server = nullptr;

struct V3Case {
    const char* Name;
    // A function, not a KvTarget, because UserTarget reads Server->port(). Server is only set once
    // the suite starts, after this table has been initialised.
    KvTarget (*Make)();
    int32_t Status;
};

const V3Case V3Cases[] = {
    {"md5 authNoPriv", [] { return SnmpdExchange::UserTarget(SnmpdServer::md5User()); }, 0},
    {"sha+des authPriv", [] { return SnmpdExchange::UserTarget(SnmpdServer::shaDesUser()); }, 0},
    {"md5+des authPriv", [] { return SnmpdExchange::UserTarget(SnmpdServer::md5DesUser()); }, 0},
    {"wrong auth pass phrase",
     [] {
         KvTarget t = SnmpdExchange::UserTarget(SnmpdServer::shaUser());
         t.Security.AuthPassword = "not-the-pass-phrase";
         return t;
     },
     KvStatus::UsmAuthenticationFailure},
    {"unknown user",
     [] {
         KvTarget t = SnmpdExchange::UserTarget(SnmpdServer::md5User());
         t.Security.SecurityName = "nobody";
         return t;
     },
     KvStatus::UsmUnknownSecurityName},
};

TEST_F(SnmpdExchange, V3UsersBlockingAndAsynchronous) {
    for (const auto& c : V3Cases) {
        SCOPED_TRACE(c.Name);
        KvTarget t = c.Make();
        t.Scope = {};
        KvPdu p = GetPdu({"1.3.6.1.2.1.1.3.0"});
        p.SecurityLevel = t.Security.SecurityLevel;
        // A blocking send returns the v3 failure itself as its status.
        EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, t), c.Status);
        if (c.Status == 0) {
            ASSERT_EQ(p.Vbs.size(), 1u);
            EXPECT_EQ(p.Vbs[0].Type, vbTimeTicks);
        }

        Recorder r;
        // The asynchronous send is queued with 0 even when it fails, and the failure then arrives
        // as ErrorStatus on an AsyncResponse.
        ASSERT_EQ(r.Send(KvPduKind::Get, p, t), 0);
        ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
        // A report may be followed by more notices from the library: still one completion.
        for (int i = 0; i < 5; ++i) {
            Snmp().WaitForEvents(20);
            Snmp().ProcessEvents();
        }
        ASSERT_EQ(r.Calls.size(), 1u);
        EXPECT_EQ(r.Calls[0].Reason, KvStatus::AsyncResponse);
        EXPECT_EQ(r.Calls[0].Pdu.ErrorStatus, c.Status);
    }
}

TEST_F(SnmpdExchange, ChangedCredentialsTakeEffectAtTheNextExchange) {
    KvTarget good = UserTarget(SnmpdServer::md5User());
    KvTarget bad = good;
    bad.Security.AuthPassword = "another-pass-phrase";
    // The same user alternates between the right and wrong pass phrase. Each exchange must use the
    // credentials it is given, not what the previous one left.
    const std::pair<const KvTarget*, int32_t> steps[] = {{&good, 0},
                                                         {&bad, KvStatus::UsmAuthenticationFailure},
                                                         {&good, 0},
                                                         {&bad, KvStatus::UsmAuthenticationFailure}};
    for (const auto& [target, status] : steps) {
        KvPdu p = GetPdu({"1.3.6.1.2.1.1.3.0"});
        p.SecurityLevel = 2;
        EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, *target), status);
    }
}

// Two users whose credentials would read the same if their fields were
// simply strung together with a separator.
TEST_F(SnmpdExchange, LookAlikeV3CredentialsGetSeparateSessions) {
    KvTarget a = UserTarget(SnmpdServer::md5User());
    // a is "kv|2|2|p" at level 1 with no pass phrase, and b is "kv" at level 2 with pass phrase
    // "p|1". The two differ only in where the separators fall.
    a.Security.SecurityName = "kv|2|2|p";
    a.Security.SecurityLevel = 1;
    a.Security.AuthPassword.clear();
    KvTarget b = UserTarget(SnmpdServer::md5User());
    b.Security.SecurityName = "kv";
    b.Security.SecurityLevel = 2;
    b.Security.AuthProtocol = 2;
    b.Security.AuthPassword = "p|1";
    // The agent's engine ID is known before the sockets are counted.
    KvPdu probe = GetPdu({"1.3.6.1.2.1.1.3.0"});
    probe.SecurityLevel = 2;
    // This first exchange with a known user learns the agent's engine ID, so the socket count
    // below changes only for the two sends.
    ASSERT_EQ(Snmp().Send(KvPduKind::Get, probe, UserTarget(SnmpdServer::md5User())), 0);

    const size_t before = Snmp().AsyncSockets().size();
    Recorder r;
    for (const KvTarget* t : {&a, &b}) {
        KvPdu p = GetPdu({"1.3.6.1.2.1.1.3.0"});
        p.SecurityLevel = t->Security.SecurityLevel;
        ASSERT_EQ(r.Send(KvPduKind::Get, p, *t), 0) << t->Security.SecurityName;
    }
    // Two new sockets show that the two look-alike users did not share one session.
    EXPECT_EQ(Snmp().AsyncSockets().size(), before + 2);
    ASSERT_TRUE(PumpUntil([&] { return r.Calls.size() == 2; }));
    for (const auto& c : r.Calls)
        EXPECT_EQ(c.Pdu.ErrorStatus, KvStatus::UsmUnknownSecurityName);
}

TEST_F(SnmpdExchange, V3SetWithPrivacy) {
    KvTarget t = UserTarget(SnmpdServer::shaDesUser());
    KvPdu set;
    set.SecurityLevel = 3;
    KvVb v;
    v.Oid = "1.3.6.1.2.1.1.6.0";
    v.Type = vbOctetString;
    v.Octets = "rack 7";
    set.Vbs.push_back(v);
    // The Set at level 3 must change the value that a Get at the same level then reads back.
    ASSERT_EQ(Snmp().Send(KvPduKind::Set, set, t), 0);
    KvPdu get = GetPdu({"1.3.6.1.2.1.1.6.0"});
    get.SecurityLevel = 3;
    ASSERT_EQ(Snmp().Send(KvPduKind::Get, get, t), 0);
    EXPECT_EQ(get.Vbs[0].Octets, "rack 7");
}

// An authNoPriv user aimed at an agent that never answers.
KvTarget SilentV3Target(uint16_t port) {
    // No Timeout is set here; each caller sets its own.
    KvTarget t;
    t.Device = {"127.0.0.1", port};
    t.Security.Version = 3;
    t.Security.SecurityModel = 3;
    t.Security.SecurityName = "md5user";
    t.Security.SecurityLevel = 2;
    t.Security.AuthProtocol = 2;
    t.Security.AuthPassword = "md5-pass-phrase";
    return t;
}

TEST(DeadAgent, V3AgentThatNeverAnswersTimesOut) {
    // A bound socket that never answers: the discovery itself times out.
    TestAgent silent;
    silent.faults().add(Fault::drop().always());
    silent.start();
    KvTarget t = SilentV3Target(silent.port());
    // 200 ms per try; the retry count is left at its default.
    t.Timeout = 20;
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.3.0"});
    EXPECT_EQ(Snmp().Send(KvPduKind::Get, p, t), KvStatus::Timeout);
    Recorder r;
    ASSERT_EQ(r.Send(KvPduKind::Get, p, t), 0);
    ASSERT_TRUE(PumpUntil([&] { return !r.Calls.empty(); }));
    EXPECT_EQ(r.Calls[0].Reason, KvStatus::Timeout);
    // Even a timeout during discovery is delivered only inside a pump step.
    EXPECT_TRUE(r.InsideStep);
}

// A v3 agent that does not answer the engine discovery is not probed again
// for a while: later asynchronous sends must not hold the caller.
TEST(DeadAgent, FailedDiscoveryIsRememberedForAWhile) {
    // The tick count is set to a fixed value and moves only by Advance.
    ScopedTickCount ticks(5000);
    TestAgent silent;
    silent.faults().add(Fault::drop().always());
    silent.start();
    KvTarget t = SilentV3Target(silent.port());
    t.Timeout = 30; // 300 ms per try, one retry
    KvPdu p = GetPdu({"1.3.6.1.2.1.1.3.0"});
    Recorder r;
    auto timedSend = [&] {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(r.Send(KvPduKind::Get, p, t), 0);
        return std::chrono::steady_clock::now() - start;
    };

    // The first send waits for discovery on the calling thread, at least one 300 ms try allowing
    // slack, and still queues its call.
    EXPECT_GE(timedSend(), 250ms); // the discovery itself
    // The discovery probes reach the agent as packets it cannot decode, so this count measures
    // discovery attempts.
    const size_t probes = silent.undecodableCount();
    EXPECT_GT(probes, 0u);
    // 29000 ticks later the failed discovery is still remembered, so the next two sends must go
    // out without a new probe.
    ticks.Advance(29000);
    // No discovery probe goes out inside the back-off, so neither send waits
    // for one (a bound on the time would only measure the machine's load).
    EXPECT_EQ(r.Send(KvPduKind::Get, p, t), 0);
    EXPECT_EQ(r.Send(KvPduKind::Get, p, t), 0);
    EXPECT_EQ(silent.undecodableCount(), probes);
    EXPECT_EQ(silent.pduCount(), 0u);

    // Three completions, one for each send so far, all timeouts.
    ASSERT_TRUE(PumpUntil([&] { return r.Calls.size() == 3; }));
    for (int i = 0; i < 3; ++i)
        Snmp().ProcessEvents();
    ASSERT_EQ(r.Calls.size(), 3u);
    EXPECT_TRUE(r.InsideStep);
    for (const auto& c : r.Calls)
        EXPECT_EQ(c.Reason, KvStatus::Timeout);
    EXPECT_EQ(Snmp().PendingCalls(), 0);

    // Once the back-off is over the agent is asked again.
    ticks.Advance(2000);
    // After 31000 ticks in all the back-off has ended. The send waits on a new discovery, the
    // probe count grows, and a fourth completion follows.
    EXPECT_GE(timedSend(), 250ms);
    EXPECT_GT(silent.undecodableCount(), probes);
    ASSERT_TRUE(PumpUntil([&] { return r.Calls.size() == 4; }));
}

} // namespace
