// Every fault the test agent can inject, observed on the wire with a bare client.
#include "tests/support/TestAgent.h"
#include "tests/support/UdpClient.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

// Four scalar records. The last one, under 1.3.6.1.2.1.2, is the probe's target: it lies outside
// the 1.3.6.1.2.1.1 subtree that the OID-filtered faults aim at.
const char* const kData = "1.3.6.1.2.1.1.1.0|4|descr\n"
                          "1.3.6.1.2.1.1.3.0|67|100\n"
                          "1.3.6.1.2.1.1.5.0|4|name\n"
                          "1.3.6.1.2.1.2.1.0|2|3\n";

// Differs from every request id the cases use (7, 8, 9, 11 and 1..n), so the probe's answer is
// never mistaken for one of theirs.
constexpr int32_t kProbeId = 999;

// Sends `request`, then a probe GET that no single-shot fault touches, and
// returns every datagram that arrived before the probe's answer.
std::vector<std::string> answersBeforeProbe(TestAgent& agent, UdpClient& client, const Message& request) {
    // The probe is sent right after the request. Its answer therefore marks the point by which
    // every undelayed answer to the request has arrived, given that the agent answers in arrival
    // order.
    client.send(agent.port(), request);
    client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.2.1.0"}, kProbeId));
    std::vector<std::string> got;
    // Each wait is up to 5s; a silent 5s ends the loop and counts as a failure.
    while (std::optional<std::string> p = client.receive(5s)) {
        std::optional<Message> m = decodeMessage(*p);
        if (m && m->requestId == kProbeId) return got;
        got.push_back(*p);
    }
    ADD_FAILURE() << "probe not answered";
    return got;
}

// A datagram that does not decode yields an empty Message, so the case's later checks fail instead
// of crashing.
Message decoded(const std::string& packet) {
    std::optional<Message> m = decodeMessage(packet);
    EXPECT_TRUE(m) << "answer does not decode";
    return m.value_or(Message{});
}

// `check` receives raw datagrams rather than decoded ones, so the Malformed cases can inspect
// bytes that do not decode.
struct FaultCase {
    const char* name;
    Fault fault;
    Message request;
    std::function<void(const Message& request, const std::vector<std::string>& answers)> check;
};

// gtest uses this to print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const Message kGet3 =
    makeRequest(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.3.0", "1.3.6.1.2.1.1.5.0"}, 7);
const Message kGetV1 =
    makeRequest(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"}, 8, "public", Version::V1);
const Message kNext = makeRequest(PduType::GetNext, {"1.3.6.1.2.1.1.1.0"}, 9);

// The single answer, decoded.
Message only(const std::vector<std::string>& answers) {
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Message{} : decoded(answers[0]);
}

// OtherOidUntouched passes because `at` is exact: 1.3.6.1.2.1.1 equals none of kGet3's OIDs.
// SubtreeMatches drops because `under` covers all three.
const FaultCase kCases[] = {
    {"Drop", Fault::drop(), kGet3, [](const Message&, const auto& a) { EXPECT_TRUE(a.empty()); }},
    {"ErrorStatusAndIndex", Fault::error(err::genErr, 2), kGet3,
     [](const Message& req, const auto& a) {
         Message m = only(a);
         EXPECT_EQ(m.errorStatus, err::genErr);
         // An index other than 0 given to `error` is sent as it stands.
         EXPECT_EQ(m.errorIndex, 2);
         EXPECT_EQ(m.varbinds, req.varbinds);
     }},
    {"ErrorIndexFollowsOid", Fault::error(err::tooBig).at("1.3.6.1.2.1.1.5.0"), kGet3,
     [](const Message&, const auto& a) { EXPECT_EQ(only(a).errorIndex, 3); }},
    {"V1NoSuchName", Fault::noSuchName().at("1.3.6.1.2.1.1.5.0"), kGetV1,
     [](const Message&, const auto& a) {
         // The fault is at the second varbind of kGetV1, so the 1-based index is 2; version 0 is
         // v1 on the wire.
         Message m = only(a);
         EXPECT_EQ(m.version, 0);
         EXPECT_EQ(m.errorStatus, err::noSuchName);
         EXPECT_EQ(m.errorIndex, 2);
     }},
    {"V1ExceptionBecomesNoSuchName", Fault::endOfMibView().at("1.3.6.1.2.1.1.5.0"), kGetV1,
     [](const Message&, const auto& a) {
         // v1 cannot carry an endOfMibView value, so the agent answers with noSuchName at that
         // varbind's position.
         Message m = only(a);
         EXPECT_EQ(m.errorStatus, err::noSuchName);
         EXPECT_EQ(m.errorIndex, 2);
     }},
    {"FewerVarbinds", Fault::fewerVarbinds(1), kGet3,
     [](const Message&, const auto& a) {
         Message m = only(a);
         ASSERT_EQ(m.varbinds.size(), 1u);
         EXPECT_EQ(m.varbinds[0], vb("1.3.6.1.2.1.1.1.0", Value::OctetString("descr")));
     }},
    {"ExtraVarbind", Fault::extraVarbind("1.3.6.1.2.1.1.9.0", Value::Integer(4)), kGet3,
     [](const Message& req, const auto& a) {
         Message m = only(a);
         // Three varbinds of its own, with the extra one appended as the fourth.
         ASSERT_EQ(m.varbinds.size(), 4u);
         EXPECT_EQ(m.varbinds[0].oid, req.varbinds[0].oid);
         EXPECT_EQ(m.varbinds[3], vb("1.3.6.1.2.1.1.9.0", Value::Integer(4)));
     }},
    {"ReverseVarbinds", Fault::reverseVarbinds(), kGet3,
     [](const Message& req, const auto& a) {
         Message m = only(a);
         ASSERT_EQ(m.varbinds.size(), 3u);
         EXPECT_EQ(m.varbinds[0].oid, req.varbinds[2].oid);
         EXPECT_EQ(m.varbinds[2].oid, req.varbinds[0].oid);
     }},
    {"ErrorIndexZeroAsGiven", Fault::errorWithIndex(err::noSuchName, 0), kGetV1,
     [](const Message&, const auto& a) {
         Message m = only(a);
         EXPECT_EQ(m.errorStatus, err::noSuchName);
         // With `errorWithIndex`, 0 is kept as given rather than replaced by a matching position.
         EXPECT_EQ(m.errorIndex, 0);
     }},
    {"RepeatOid", Fault::repeatOid(), kNext,
     [](const Message&, const auto& a) {
         Message m = only(a);
         ASSERT_EQ(m.varbinds.size(), 1u);
         // GETNEXT from ...1.1.0 finds ...1.3.0 = 100, but the answer names the request's own OID,
         // so the walk does not advance.
         EXPECT_EQ(m.varbinds[0], vb("1.3.6.1.2.1.1.1.0", Value::TimeTicks(100)));
     }},
    {"DecreasingOid", Fault::replaceOid("1.3.6.1.2.1.1"), kNext,
     [](const Message&, const auto& a) {
         // The answer names an OID that sorts before the request's, which makes this a decreasing
         // GETNEXT step.
         EXPECT_EQ(formatOid(only(a).varbinds.at(0).oid), "1.3.6.1.2.1.1");
     }},
    {"EndOfMibView", Fault::endOfMibView(), kNext,
     [](const Message&, const auto& a) {
         EXPECT_EQ(only(a).varbinds.at(0).value.type, ValueType::EndOfMibView);
     }},
    {"NoSuchObjectAtOneVarbind", Fault::noSuchObject().at("1.3.6.1.2.1.1.3.0"), kGet3,
     [](const Message&, const auto& a) {
         Message m = only(a);
         // Only the middle varbind matches the exact OID; its neighbours keep their stored
         // OctetString values.
         ASSERT_EQ(m.varbinds.size(), 3u);
         EXPECT_EQ(m.varbinds[0].value.type, ValueType::OctetString);
         EXPECT_EQ(m.varbinds[1].value.type, ValueType::NoSuchObject);
         EXPECT_EQ(m.varbinds[2].value.type, ValueType::OctetString);
     }},
    {"NoSuchInstance", Fault::noSuchInstance().under("1.3.6.1.2.1.1.5"), kGet3,
     [](const Message&, const auto& a) {
         // The subtree ...1.5 contains only the third varbind, ...1.5.0.
         EXPECT_EQ(only(a).varbinds.at(2).value.type, ValueType::NoSuchInstance);
     }},
    {"WrongType", Fault::wrongType(Value::Integer(-5)).at("1.3.6.1.2.1.1.1.0"), kGet3,
     [](const Message&, const auto& a) {
         EXPECT_EQ(only(a).varbinds.at(0), vb("1.3.6.1.2.1.1.1.0", Value::Integer(-5)));
     }},
    {"ForeignRequestId", Fault::foreignRequestId(), kGet3,
     [](const Message& req, const auto& a) { EXPECT_NE(only(a).requestId, req.requestId); }},
    {"ForeignRequestIdThenAnswer", Fault::foreignRequestId().followedByAnswer(), kGet3,
     [](const Message& req, const auto& a) {
         // The first datagram carries the foreign id; the proper answer follows it, both before
         // the probe.
         ASSERT_EQ(a.size(), 2u);
         EXPECT_NE(decoded(a[0]).requestId, req.requestId);
         EXPECT_EQ(decoded(a[1]).requestId, req.requestId);
     }},
    {"Malformed", Fault::malformed(), kGet3,
     [](const Message&, const auto& a) {
         ASSERT_EQ(a.size(), 1u);
         EXPECT_FALSE(decodeMessage(a[0]));
     }},
    {"MalformedThenAnswer", Fault::malformed().followedByAnswer(), kGet3,
     [](const Message& req, const auto& a) {
         ASSERT_EQ(a.size(), 2u);
         EXPECT_FALSE(decodeMessage(a[0]));
         EXPECT_EQ(decoded(a[1]).requestId, req.requestId);
     }},
    {"OtherPduTypeUntouched", Fault::drop().on(PduType::Set), kGet3,
     [](const Message& req, const auto& a) { EXPECT_EQ(only(a).requestId, req.requestId); }},
    {"OtherOidUntouched", Fault::drop().at("1.3.6.1.2.1.1"), kGet3,
     [](const Message& req, const auto& a) { EXPECT_EQ(only(a).requestId, req.requestId); }},
    {"SubtreeMatches", Fault::drop().under("1.3.6.1.2.1.1"), kGet3,
     [](const Message&, const auto& a) { EXPECT_TRUE(a.empty()); }},
};

// Each test gets a fresh agent on a system-chosen port with the data loaded before `start`, and
// its own client.
class AgentFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        agent.loadSnmprec(kData);
        agent.start();
    }
    TestAgent agent;
    UdpClient client;
};

TEST_P(AgentFault, ShowsOnTheWire) {
    // The fault is added before anything is sent, so its single use falls on the case's request
    // and not on the probe.
    agent.faults().add(GetParam().fault);
    std::vector<std::string> answers = answersBeforeProbe(agent, client, GetParam().request);
    GetParam().check(GetParam().request, answers);
    // Whatever the fault, the request itself is in the log.
    ASSERT_TRUE(agent.waitForPdus(2, 5s));
    EXPECT_EQ(agent.log()[0].requestId, GetParam().request.requestId);
    EXPECT_EQ(agent.log()[0].varbinds, GetParam().request.varbinds);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AgentFault, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AgentFaultCounts : public ::testing::Test {
protected:
    void SetUp() override {
        agent.loadSnmprec(kData);
        agent.start();
    }
    // Request ids answered, in order, of the requests 1..n sent back to back, then the probe.
    std::vector<int32_t> answeredIds(int n) {
        // All n requests name the same OID, so an unfiltered fault sees them in id order.
        for (int i = 1; i <= n; ++i)
            client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.1.1.0"}, i));
        client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.2.1.0"}, kProbeId));
        std::vector<int32_t> ids;
        while (std::optional<Message> m = client.receiveMessage(5s)) {
            if (m->requestId == kProbeId) return ids;
            ids.push_back(m->requestId);
        }
        ADD_FAILURE() << "probe not answered";
        return ids;
    }
    TestAgent agent;
    UdpClient client;
};

TEST_F(AgentFaultCounts, DropNextTwoThenAnswersAgain) {
    agent.faults().dropNext(2);
    // `dropNext(2)` consumes requests 1 and 2, so only 3 and 4 are answered. The log holds 5 PDUs:
    // four requests plus the probe.
    EXPECT_EQ(answeredIds(4), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(agent.faults().pending(), 0u);
    EXPECT_EQ(agent.pduCount(), 5u);
}

TEST_F(AgentFaultCounts, AlwaysKeepsHitting) {
    // An exact OID keeps the probe answered. `always` sets `remaining` below 0, which is never
    // used up, so `pending` stays 1 until `clear`.
    agent.faults().add(Fault::drop().at("1.3.6.1.2.1.1.1.0").always());
    EXPECT_EQ(answeredIds(3), std::vector<int32_t>{});
    EXPECT_EQ(agent.faults().pending(), 1u);
    agent.faults().clear();
    EXPECT_EQ(answeredIds(1), std::vector<int32_t>{1});
}

// Request 1 is sent first but delayed 300ms, so request 2's answer must arrive first. The late
// answer still carries the true value.
TEST_F(AgentFaultCounts, DelayedAnswerDoesNotHoldBackOthers) {
    agent.faults().add(Fault::delayBy(300ms).at("1.3.6.1.2.1.1.1.0"));
    auto start = std::chrono::steady_clock::now();
    client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.1.1.0"}, 1));
    client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.1.5.0"}, 2));
    std::optional<Message> first = client.receiveMessage(5s);
    std::optional<Message> second = client.receiveMessage(5s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->requestId, 2);
    EXPECT_EQ(second->requestId, 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(second->varbinds.at(0).value, Value::OctetString("descr"));
}

// A SET that a fault answers with an error, or not at all, must leave the data as it was;
// faults that only bend the answer still let it write.
struct SetFaultCase {
    const char* name;
    Fault fault;
    Version version;
    // Whether the SET is expected to change the stored values.
    bool writes;
};

void PrintTo(const SetFaultCase& c, std::ostream* os) {
    *os << c.name;
}

// In v1 an exception value becomes a noSuchName error, so nothing is written. In v2c it only
// alters the answer, so the write happens; fewerVarbinds(0) sends an empty answer but still
// writes.
const SetFaultCase kSetCases[] = {
    {"ErrorStatus", Fault::error(err::commitFailed), Version::V2c, false},
    {"ErrorStatusV1", Fault::noSuchName(), Version::V1, false},
    {"Drop", Fault::drop(), Version::V2c, false},
    {"ExceptionV1", Fault::noSuchInstance(), Version::V1, false},
    {"ExceptionV2c", Fault::noSuchInstance(), Version::V2c, true},
    {"FewerVarbinds", Fault::fewerVarbinds(0), Version::V2c, true},
};

class AgentSetFault : public ::testing::TestWithParam<SetFaultCase> {
protected:
    void SetUp() override {
        agent.loadSnmprec(kData);
        agent.start();
    }
    TestAgent agent;
    UdpClient client;
};

TEST_P(AgentSetFault, WritesOnlyWhenTheSetSucceeds) {
    const SetFaultCase& c = GetParam();
    // The parameter is const, so it is copied before `on` can change it. Restricting the fault to
    // SET keeps the probe GET untouched.
    agent.faults().add(Fault(c.fault).on(PduType::Set));
    // Uses the write community; the stored values before the SET are "name" and 3.
    Message set =
        makeRequest(PduType::Set, {"1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.2.1.0"}, 11, "private", c.version);
    set.varbinds[0].value = Value::OctetString("renamed");
    set.varbinds[1].value = Value::Integer(7);
    // Waiting for the probe's answer ensures the SET was processed before the data is read, even
    // when the SET itself gets no answer.
    answersBeforeProbe(agent, client, set);
    EXPECT_EQ(agent.get("1.3.6.1.2.1.1.5.0"), Value::OctetString(c.writes ? "renamed" : "name"));
    EXPECT_EQ(agent.get("1.3.6.1.2.1.2.1.0"), Value::Integer(c.writes ? 7 : 3));
    // The SET used up the single-shot fault, and the probe GET never matched it.
    EXPECT_EQ(agent.faults().pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AgentSetFault, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An OID the agent could not encode is refused when it is given, not when it would be sent.
TEST(AgentSetup, RefusesOidsItCouldNotSend) {
    TestAgent agent;
    // A one-arc OID is refused.
    EXPECT_THROW(agent.set("1", Value::Integer(1)), std::invalid_argument);
    // Under first arc 0 the second arc must stay below 40 to fit BER's combined first
    // subidentifier, so 0.40 cannot be encoded.
    EXPECT_THROW(agent.set("1.3.6.1.2.1.1.2.0", Value::ObjectId("0.40")), std::invalid_argument);
    // A first arc of 3 lies outside BER's allowed range of 0 to 2.
    EXPECT_THROW(agent.loadSnmprec("3.1|2|1\n"), std::invalid_argument);
    EXPECT_THROW(agent.loadSnmprec("1.3.6.1.2.1.1.2.0|6|1\n"), std::invalid_argument);
    EXPECT_THROW(agent.faults().add(Fault::replaceOid("1")), std::invalid_argument);
    EXPECT_THROW(agent.faults().add(Fault::wrongType(Value::ObjectId("1.40"))), std::invalid_argument);
    // Refused input leaves no data and no fault behind.
    EXPECT_TRUE(agent.snapshot().empty());
    EXPECT_EQ(agent.faults().pending(), 0u);
}

TEST(AgentLog, WaitForPdusTimesOutWhenTooFewArrive) {
    TestAgent agent;
    agent.start();
    UdpClient client;
    client.send(agent.port(), makeRequest(PduType::Get, {"1.3.6.1.2.1.1.1.0"}, 1));
    EXPECT_TRUE(agent.waitForPdus(1, 5s));
    // Only one PDU has arrived, so waiting for two times out after 50ms.
    EXPECT_FALSE(agent.waitForPdus(2, 50ms));
    // A datagram that does not decode is counted apart and never enters the log.
    client.send(agent.port(), std::string("\x30\x03\x02\x01", 4));
    client.send(agent.port(), makeRequest(PduType::Set, {"1.3.6.1.2.1.1.1.0"}, 2, "private"));
    // The log now holds the GET and the SET; the undecodable datagram is not counted among them.
    EXPECT_TRUE(agent.waitForPdus(2, 5s));
    EXPECT_EQ(agent.undecodableCount(), 1u);
    EXPECT_EQ(agent.log(PduType::Set).size(), 1u);
    agent.clearLog();
    EXPECT_EQ(agent.pduCount(), 0u);
}

} // namespace
