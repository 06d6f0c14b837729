// The test agent's wire format, checked against Net-SNMP's command-line tools
// as an independent manager.
#include "tests/support/NetSnmpTools.h"
#include "tests/support/TestAgent.h"
#include "tests/support/UdpClient.h"

#include <gtest/gtest.h>

using namespace vqrtest;
using namespace std::chrono_literals;

namespace {

const char* const kIfTable = R"(# a small interface table: index, descr, speed
1.3.6.1.2.1.1.1.0|4|test agent
1.3.6.1.2.1.2.2.1.1.1|2|1
1.3.6.1.2.1.2.2.1.1.2|2|2
1.3.6.1.2.1.2.2.1.1.10|2|10
1.3.6.1.2.1.2.2.1.2.1|4|port 1
1.3.6.1.2.1.2.2.1.2.2|4|port 2
1.3.6.1.2.1.2.2.1.2.10|4|port 10
1.3.6.1.2.1.2.2.1.5.1|66|1000000000
1.3.6.1.2.1.2.2.1.5.2|66|100000000
1.3.6.1.2.1.2.2.1.5.10|66|4294967295
1.3.6.1.2.1.3.1.0|2|7
)";

// Splits on '\n' and drops empty lines, including the empty tail after a final newline; "a\n\nb\n"
// gives {"a","b"} because the second and last breaks find nl == pos and push nothing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        if (nl > pos) out.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
    return out;
}

// Parameterized by the version text handed to the Net-SNMP tools ("1" or "2c"), with a fresh agent
// for every test.
class AgentWire : public ::testing::TestWithParam<std::string> {
protected:
    // The table must be loaded before start(), and the port can only be read once start() has
    // bound it, so the tools reach this test's agent.
    void SetUp() override {
        agent.loadSnmprec(kIfTable);
        agent.start();
        target.port = agent.port();
        target.version = GetParam();
    }
    TestAgent agent;
    ToolTarget target;
};

TEST_P(AgentWire, SnmpwalkSeesEveryRowOfATable) {
    ProcessResult r = runNetSnmp("snmpwalk", target, {"1.3.6.1.2.1.2.2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> want = {
        ".1.3.6.1.2.1.2.2.1.1.1 = INTEGER: 1",           ".1.3.6.1.2.1.2.2.1.1.2 = INTEGER: 2",
        ".1.3.6.1.2.1.2.2.1.1.10 = INTEGER: 10",         ".1.3.6.1.2.1.2.2.1.2.1 = STRING: \"port 1\"",
        ".1.3.6.1.2.1.2.2.1.2.2 = STRING: \"port 2\"",   ".1.3.6.1.2.1.2.2.1.2.10 = STRING: \"port 10\"",
        ".1.3.6.1.2.1.2.2.1.5.1 = Gauge32: 1000000000",  ".1.3.6.1.2.1.2.2.1.5.2 = Gauge32: 100000000",
        ".1.3.6.1.2.1.2.2.1.5.10 = Gauge32: 4294967295",
    };
    // The nine rows come back ordered by column and then by numeric index, so .10 follows .2.
    EXPECT_EQ(lines(r.out), want);

    // Ten GETNEXTs: one per row plus the one that leaves the subtree, each from the last OID.
    std::vector<ReceivedPdu> log = agent.log();
    // The tenth GETNEXT is answered with 1.3.6.1.2.1.3.1.0, which lies outside the subtree, and
    // that answer is what ends the walk.
    ASSERT_EQ(log.size(), 10u);
    std::string from = "1.3.6.1.2.1.2.2";
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, PduType::GetNext);
        // The target's community is left at its default, which these checks expect to be "public".
        EXPECT_EQ(log[i].community, "public");
        EXPECT_EQ(log[i].version, GetParam() == "1" ? Version::V1 : Version::V2c);
        ASSERT_EQ(log[i].varbinds.size(), 1u);
        EXPECT_EQ(formatOid(log[i].varbinds[0].oid), from);
        EXPECT_EQ(log[i].varbinds[0].value.type, ValueType::Null);
        // Turns an output line into the OID the next request must start from:
        // ".1.3.6.1.2.1.2.2.1.1.1 = INTEGER: 1" becomes "1.3.6.1.2.1.2.2.1.1.1". At i == 9 the
        // guard fails and nothing is read past the end of want.
        if (i < want.size()) from = want[i].substr(1, want[i].find(' ') - 1);
    }
}

TEST_P(AgentWire, GetOfMissingObjectIsReportedTheVersionsWay) {
    // The first OID names a missing row (3) of an existing column. The second lies under no object
    // at all. v2c tells these two apart, and v1 does not.
    ProcessResult r = runNetSnmp("snmpget", target, {"1.3.6.1.2.1.2.2.1.2.3", "1.3.6.1.2.1.99.0"});
    if (GetParam() == "1") {
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("There is no such variable name in this MIB."), std::string::npos) << r.err;
        // v1 fails the whole request at its first bad varbind, so only the first OID is named.
        EXPECT_NE(r.err.find("Failed object: .1.3.6.1.2.1.2.2.1.2.3"), std::string::npos) << r.err;
    } else {
        EXPECT_NE(r.out.find(".1.3.6.1.2.1.2.2.1.2.3 = No Such Instance currently exists at this OID"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(".1.3.6.1.2.1.99.0 = No Such Object available on this agent at this OID"),
                  std::string::npos)
            << r.out;
    }
}

TEST_P(AgentWire, WalkPastTheLastObjectEnds) {
    // 1.3.6.1.2.1.3.1.0 is the last object in the table, so the second request of this walk runs
    // off the end. snmpwalk still exits with 0 in both versions.
    ProcessResult r = runNetSnmp("snmpwalk", target, {"1.3.6.1.2.1.3"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // v1 ends with noSuchName, v2c with an endOfMibView value; snmpwalk reports each its own way.
    std::string end = GetParam() == "1"
                          ? "End of MIB"
                          : ".1.3.6.1.2.1.3.1.0 = No more variables left in this MIB View (It is "
                            "past the end of the MIB tree)";
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{".1.3.6.1.2.1.3.1.0 = INTEGER: 7", end}));
}

TEST_P(AgentWire, UnknownCommunityGetsNoAnswer) {
    // The agent drops requests with an unknown community, so snmpget can only time out.
    target.community = "nobody-knows";
    ProcessResult r = runNetSnmp("snmpget", target, {"1.3.6.1.2.1.1.1.0"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("Timeout"), std::string::npos) << r.err;
    // The request is still logged without an answer, and exactly one copy of it reaches the agent.
    ASSERT_EQ(agent.pduCount(), 1u);
    EXPECT_EQ(agent.log()[0].community, "nobody-knows");
}

// Test names become "v1" and "v2c".
INSTANTIATE_TEST_SUITE_P(Versions, AgentWire, ::testing::Values("1", "2c"),
                         [](const auto& info) { return "v" + info.param; });

// ---- every value type, both directions

struct TypeCase {
    // Used as the test name by PrintTo and by the instantiation's name generator.
    const char* name;
    const char* snmprec; // type tag and value as stored in the agent
    const char* printed; // what snmpget prints after "= "
    const char* setType; // snmpset type letter, "" when the tool cannot send the type
    const char* setValue;
};

// Every case is stored under 1.3.6.1.4.1.99999.1.0. A tag suffix 'x' gives the value in hex, so
// "4x|00FF8001" prints as Hex-STRING 00 FF 80 01. "65:numeric" with initial=100000 must read
// 100000 on the first GET. Counter32, Opaque and Counter64 have no snmpset letter, so the set test
// skips them. The empty string prints as "" with no STRING: prefix.
const TypeCase kTypes[] = {
    {"IntegerNegative", "2|-2147483648", "INTEGER: -2147483648", "i", "-2147483648"},
    {"IntegerPositive", "2|2147483647", "INTEGER: 2147483647", "i", "2147483647"},
    {"IntegerZero", "2|0", "INTEGER: 0", "i", "0"},
    {"String", "4|VQR stack", "STRING: \"VQR stack\"", "s", "VQR stack"},
    {"EmptyString", "4|", "\"\"", "s", ""},
    {"HexString", "4x|00FF8001", "Hex-STRING: 00 FF 80 01 ", "x", "00FF8001"},
    {"ObjectId", "6|1.3.6.1.4.1.171.10.118.5", "OID: .1.3.6.1.4.1.171.10.118.5", "o",
     "1.3.6.1.4.1.171.10.118.5"},
    {"ObjectIdLargeArc", "6|1.3.4294967295.0", "OID: .1.3.4294967295.0", "o", "1.3.4294967295.0"},
    {"IpAddress", "64|192.0.2.254", "IpAddress: 192.0.2.254", "a", "192.0.2.254"},
    {"Counter32Max", "65|4294967295", "Counter32: 4294967295", "", ""},
    {"GrowingCounterAtItsStart", "65:numeric|rate=120,initial=100000,cumulative=1", "Counter32: 100000", "", ""},
    {"Gauge32", "66|2147483648", "Gauge32: 2147483648", "u", "2147483648"},
    {"TimeTicks", "67|8640000", "Timeticks: (8640000) 1 day, 0:00:00.00", "t", "8640000"},
    {"Opaque", "68x|0102", "OPAQUE: 01 02 ", "", ""},
    {"Counter64Max", "70|18446744073709551615", "Counter64: 18446744073709551615", "", ""},
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class AgentTypes : public ::testing::TestWithParam<TypeCase> {
protected:
    void SetUp() override {
        // A single object, terminated by a newline.
        agent.loadSnmprec(std::string("1.3.6.1.4.1.99999.1.0|") + GetParam().snmprec + "\n");
        agent.start();
        target.port = agent.port();
    }
    TestAgent agent;
    ToolTarget target;
};

TEST_P(AgentTypes, SnmpgetDecodesTheValue) {
    ProcessResult r = runNetSnmp("snmpget", target, {"1.3.6.1.4.1.99999.1.0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The whole output must match exactly, including the trailing newline, so any extra line fails
    // the test.
    EXPECT_EQ(r.out, std::string(".1.3.6.1.4.1.99999.1.0 = ") + GetParam().printed + "\n");
}

TEST_P(AgentTypes, SnmpsetValueIsDecodedAndStored) {
    const TypeCase& c = GetParam();
    // An empty setType marks a type snmpset cannot send.
    if (!*c.setType) GTEST_SKIP() << "snmpset cannot send this type";
    // The value is read back from the agent, so the SET sends exactly what is stored, and both the
    // decoded varbind and the stored result can be compared with it.
    std::optional<Value> before = agent.get("1.3.6.1.4.1.99999.1.0");
    ASSERT_TRUE(before);
    // Writes need "private"; the ReadCommunity case below shows that "public" gets noAccess.
    target.community = "private";
    // Set the same value back: the stored value must come out identical after a round trip.
    ProcessResult r = runNetSnmp("snmpset", target, {"1.3.6.1.4.1.99999.1.0", c.setType, c.setValue});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // Only SET PDUs are counted, so any other requests the tool sends do not affect the count.
    std::vector<ReceivedPdu> sets = agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0], vb("1.3.6.1.4.1.99999.1.0", *before)) << toString(sets[0]);
    // The value stored after the SET must equal the value before it, so decoding and storing leave
    // it unchanged.
    EXPECT_EQ(agent.get("1.3.6.1.4.1.99999.1.0"), before);
}

INSTANTIATE_TEST_SUITE_P(Types, AgentTypes, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- SET semantics

class AgentSet : public ::testing::Test {
protected:
    // Row 5 starts out active (its RowStatus column 9 holds 1). Scalar 99999.3.0 is writable, and
    // 99999.4 is declared read-only.
    void SetUp() override {
        // A target-address-like table: entry .1, columns 2 (name) and 9 (RowStatus).
        agent.loadSnmprec("1.3.6.1.4.1.99999.2.1.2.5|4|five\n"
                          "1.3.6.1.4.1.99999.2.1.9.5|2|1\n"
                          "1.3.6.1.4.1.99999.3.0|2|1\n"
                          "1.3.6.1.4.1.99999.4.0|4|fixed\n");
        agent.declareRowStatus("1.3.6.1.4.1.99999.2.1", 9);
        agent.declareReadOnly("1.3.6.1.4.1.99999.4");
        agent.start();
        target.port = agent.port();
        target.community = "private";
    }
    TestAgent agent;
    ToolTarget target;
};

TEST_F(AgentSet, CreateAndGoMakesARowAndDestroyRemovesIt) {
    // Column 9 set to 4 (createAndGo) for the new index 7 arrives in the same SET as the row's
    // name. The agent stores the status as 1, active.
    ProcessResult r =
        runNetSnmp("snmpset", target,
                   {"1.3.6.1.4.1.99999.2.1.2.7", "s", "seven", "1.3.6.1.4.1.99999.2.1.9.7", "i", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(agent.get("1.3.6.1.4.1.99999.2.1.2.7"), Value::OctetString("seven"));
    EXPECT_EQ(agent.get("1.3.6.1.4.1.99999.2.1.9.7"), Value::Integer(1)); // active

    r = runNetSnmp("snmpwalk", target, {"1.3.6.1.4.1.99999.2"});
    // The walk lists column 2 for rows 5 and 7 before column 9, because OIDs order by column
    // first.
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{
                                ".1.3.6.1.4.1.99999.2.1.2.5 = STRING: \"five\"",
                                ".1.3.6.1.4.1.99999.2.1.2.7 = STRING: \"seven\"",
                                ".1.3.6.1.4.1.99999.2.1.9.5 = INTEGER: 1",
                                ".1.3.6.1.4.1.99999.2.1.9.7 = INTEGER: 1",
                            }));

    // Writing 6 (destroy) to the status column removes the whole row, the name cell included, and
    // leaves row 7 alone.
    r = runNetSnmp("snmpset", target, {"1.3.6.1.4.1.99999.2.1.9.5", "i", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(agent.get("1.3.6.1.4.1.99999.2.1.2.5"));
    EXPECT_FALSE(agent.get("1.3.6.1.4.1.99999.2.1.9.5"));
    EXPECT_TRUE(agent.get("1.3.6.1.4.1.99999.2.1.9.7"));
}

struct RefusedSet {
    const char* name;
    std::vector<std::string> args;
    const char* community;
    // Looked for in stdout and stderr together.
    const char* reason; // snmpset's text for the error-status
};

void PrintTo(const RefusedSet& c, std::ostream* os) {
    *os << c.name;
}

// Adds a case parameter to AgentSet, so every case starts from the same table, RowStatus column
// and read-only object.
class AgentRefusedSet : public AgentSet, public ::testing::WithParamInterface<RefusedSet> {};

TEST_P(AgentRefusedSet, ChangesNothing) {
    // The snapshot covers the whole store, so any partial write shows up as a difference.
    auto before = agent.snapshot();
    target.community = GetParam().community;
    // A good varbind first: a refused SET must not write it either.
    std::vector<std::string> args = {"1.3.6.1.4.1.99999.3.0", "i", "2"};
    // The case's varbinds follow the good one. ReadCommunity adds none, so it sends only the good
    // varbind, under "public".
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProcessResult r = runNetSnmp("snmpset", target, args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE((r.out + r.err).find(GetParam().reason), std::string::npos) << r.out << r.err;
    EXPECT_EQ(agent.snapshot(), before);
}

// CreateExistingRow sends createAndGo (4) to row 5, which exists. ActivateMissingRow sends active
// (1) to row 8, which does not. BadRowStatus sends 3, which must be refused as wrongValue.
// CellOfMissingRow writes a cell of row 8, which has no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgentRefusedSet,
    ::testing::Values(
        RefusedSet{"ReadCommunity", {}, "public", "noAccess"},
        RefusedSet{"WrongType", {"1.3.6.1.4.1.99999.3.0", "s", "x"}, "private", "wrongType"},
        RefusedSet{"MissingScalar", {"1.3.6.1.4.1.99999.9.0", "i", "1"}, "private", "noCreation"},
        RefusedSet{"CellOfMissingRow", {"1.3.6.1.4.1.99999.2.1.2.8", "s", "x"}, "private", "noCreation"},
        RefusedSet{
            "CreateExistingRow", {"1.3.6.1.4.1.99999.2.1.9.5", "i", "4"}, "private", "inconsistentValue"},
        RefusedSet{
            "ActivateMissingRow", {"1.3.6.1.4.1.99999.2.1.9.8", "i", "1"}, "private", "inconsistentValue"},
        RefusedSet{"BadRowStatus", {"1.3.6.1.4.1.99999.2.1.9.5", "i", "3"}, "private", "wrongValue"},
        RefusedSet{"ReadOnly", {"1.3.6.1.4.1.99999.4.0", "s", "y"}, "private", "notWritable"}),
    [](const auto& info) { return std::string(info.param.name); });

// v1 has no Counter64: such objects are invisible to a v1 manager.
struct Counter64Case {
    const char* name;
    PduType type;
    Version version;
    std::vector<std::string> oids;
    int32_t errorStatus;
    // One-based position of the varbind the error refers to; 0 when there is no error.
    int32_t errorIndex;
    std::vector<std::string> answerOids; // when errorStatus is noError
};

void PrintTo(const Counter64Case& c, std::ostream* os) {
    *os << c.name;
}

// Two Counter64 objects, .2.0 and .4.0. Because .4.0 is last, a v1 GETNEXT from .3.0 has no
// visible object left.
const char* const kWithCounter64 = "1.3.6.1.2.1.1.1.0|4|descr\n"
                                   "1.3.6.1.2.1.1.2.0|70|5000000000\n"
                                   "1.3.6.1.2.1.1.3.0|67|100\n"
                                   "1.3.6.1.2.1.1.4.0|70|1\n";

// V1GetSecond expects index 2 because the Counter64 is the second varbind. V1NextSkips jumps from
// .1.0 past the hidden .2.0 to .3.0. V1NextAtEnd finds only the hidden .4.0 after .3.0, so v1 gets
// noSuchName. In v2c both GET and GETNEXT see .2.0.
const Counter64Case kCounter64Cases[] = {
    {"V1GetAlone", PduType::Get, Version::V1, {"1.3.6.1.2.1.1.2.0"}, err::noSuchName, 1, {}},
    {"V1GetSecond",
     PduType::Get,
     Version::V1,
     {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.2.0"},
     err::noSuchName,
     2,
     {}},
    {"V2cGet", PduType::Get, Version::V2c, {"1.3.6.1.2.1.1.2.0"}, err::noError, 0, {"1.3.6.1.2.1.1.2.0"}},
    {"V1NextSkips",
     PduType::GetNext,
     Version::V1,
     {"1.3.6.1.2.1.1.1.0"},
     err::noError,
     0,
     {"1.3.6.1.2.1.1.3.0"}},
    {"V1NextAtEnd", PduType::GetNext, Version::V1, {"1.3.6.1.2.1.1.3.0"}, err::noSuchName, 1, {}},
    {"V2cNext",
     PduType::GetNext,
     Version::V2c,
     {"1.3.6.1.2.1.1.1.0"},
     err::noError,
     0,
     {"1.3.6.1.2.1.1.2.0"}},
};

// No fixture: every case builds its own agent.
class AgentCounter64 : public ::testing::TestWithParam<Counter64Case> {};

TEST_P(AgentCounter64, HiddenFromV1) {
    const Counter64Case& c = GetParam();
    TestAgent agent;
    agent.loadSnmprec(kWithCounter64);
    agent.start();
    UdpClient client;
    std::optional<Message> m =
        client.request(agent.port(), makeRequest(c.type, c.oids, 21, "public", c.version), 5s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->errorStatus, c.errorStatus);
    EXPECT_EQ(m->errorIndex, c.errorIndex);
    // Answer OIDs are only compared when no error is expected.
    if (c.errorStatus != err::noError) return;
    std::vector<std::string> oids;
    for (const VarBind& b : m->varbinds)
        oids.push_back(formatOid(b.oid));
    EXPECT_EQ(oids, c.answerOids);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgentCounter64, ::testing::ValuesIn(kCounter64Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgentCounter64Set, V1SetOfACounter64ObjectIsRefused) {
    TestAgent agent;
    agent.loadSnmprec(kWithCounter64);
    agent.start();
    UdpClient client;
    Message set = makeRequest(PduType::Set, {"1.3.6.1.2.1.1.2.0"}, 22, "private", Version::V1);
    // makeRequest fills in the varbind; its value is replaced so the SET carries a Counter64.
    set.varbinds[0].value = Value::Counter64(7);
    std::optional<Message> m = client.request(agent.port(), set, 5s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->errorStatus, err::noSuchName);
    // The refused SET must leave the stored 5000000000 in place.
    EXPECT_EQ(agent.get("1.3.6.1.2.1.1.2.0"), Value::Counter64(5000000000));
}

} // namespace
