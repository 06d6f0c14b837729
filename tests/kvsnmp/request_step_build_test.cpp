// The pieces of a walk step: the order of OIDs it relies on, a PDU built
// into one that held other bindings, and a walk under an instance suffix.
#include "kvsnmp/KvSNMPRequest.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace vqrtest;

namespace {

using kvtest::E;
using kvtest::TableDefs;

const auto* const Env = ::testing::AddGlobalTestEnvironment(new kvtest::SessionEnvironment);

TEST(OidOrder, SubIdentifiersCompareByValue) {
    struct Case {
        const char* A;
        const char* B;
        int Order; // of A against B
    };
    const Case cases[] = {
        {"", "", 0},
        {"1.3.6.1", "1.3.6.1", 0},
        {"1.3.6.1.4.1.99.1.1.2.9", "1.3.6.1.4.1.99.1.1.2.10", -1}, // a longer digit run is larger
        {"1.3.6.1.4.1.99.1.1.2.10", "1.3.6.1.4.1.99.1.1.2.9", 1},
        {"1.3.6.1.4.1.99.1.1.2.19", "1.3.6.1.4.1.99.1.1.2.21", -1},    // same length: the digits decide
        {"1.3.6.1.4.1.99.1.1.2", "1.3.6.1.4.1.99.1.1.2.1", -1},        // a prefix comes first
        {"1.3.6.1.4.1.99.1.1.2.1", "1.3.6.1.4.1.99.1.1.3", -1},        // the first differing one decides
        {"1.3.6.1.4.1.99.1.1.2.5.200", "1.3.6.1.4.1.99.1.1.2.5.3", 1}, // past the first eight bytes
        {"1.3.6.1.4.1.99.1.1.2.7", "1.3.6.1.4.1.99.1.1.2.7", 0},
        {"12345678.1", "12345678.2", -1}, // differing right after an eight-byte block
        {"1.3", "1.3.", 0},               // a trailing dot adds nothing
        {"", ".", -1},                    // an empty sub-identifier does
        {"1..", "1.", 1},
        {"1.3.6", "1.3.61", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KvCompareOids(c.A, c.B), c.Order) << c.A << " vs " << c.B;
        EXPECT_EQ(KvCompareOids(c.B, c.A), -c.Order) << c.B << " vs " << c.A;
    }
}

// Well-formed OIDs (no empty or zero-led sub-identifier) whose lengths lie
// around the eight-byte blocks the comparison reads, each against itself with
// one byte changed at every position and against every shorter prefix. The
// expected order comes from the sub-identifiers read as numbers.
TEST(OidOrder, EveryBytePositionAroundTheBlocks) {
    auto numeric = [](std::string_view oid) {
        std::vector<uint64_t> arcs;
        for (size_t i = 0; i <= oid.size();) {
            const size_t end = std::min(oid.find('.', i), oid.size());
            uint64_t n = 0;
            for (size_t k = i; k < end; ++k)
                n = n * 10 + uint64_t(oid[k] - '0');
            arcs.push_back(n);
            i = end + 1;
        }
        return arcs;
    };
    auto expected = [&](std::string_view a, std::string_view b) {
        const auto x = numeric(a), y = numeric(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    };
    const char* const bases[] = {
        "1.3.6.1",                   // 7 bytes
        "1.3.6.12",                  // 8
        "1.3.6.1.4",                 // 9
        "1.3.6.1.4.1.997",           // 15
        "1.3.6.1.4.1.99.7",          // 16
        "1.3.6.1.4.1.99.71",         // 17
        "1.3.6.1.4.1.99.7.1.2.5",    // 22: a table cell
        "1.3.6.1.4.1.99.7.1.2.53",   // 23
        "1.3.6.1.4.1.99.7.1.2.5.3",  // 24
        "1.3.6.1.4.1.99.7.1.2.5.39", // 25
    };
    for (const std::string base : bases) {
        EXPECT_EQ(KvCompareOids(base, base), 0) << base;
        for (size_t p = 0; p < base.size(); ++p) {
            // A digit one up or down, or a dot made a digit (two
            // sub-identifiers become one).
            std::vector<char> changes;
            if (base[p] == '.') changes.push_back('5');
            if (base[p] != '.' && base[p] < '9') changes.push_back(char(base[p] + 1));
            if (base[p] != '.' && base[p] > '1') changes.push_back(char(base[p] - 1));
            std::vector<std::string> others;
            for (const char to : changes) {
                others.push_back(base);
                others.back()[p] = to;
            }
            if (p > 0 && base[p - 1] != '.') others.push_back(base.substr(0, p)); // a shorter prefix
            for (const std::string& other : others) {
                EXPECT_EQ(KvCompareOids(base, other), expected(base, other)) << base << " vs " << other;
                EXPECT_EQ(KvCompareOids(other, base), expected(other, base)) << other << " vs " << base;
            }
        }
    }
}

// A PDU built into one that held other bindings (a blocking walk builds its
// next step into the answer of the last when a v1 column has ended) holds
// exactly what one built afresh holds: no value, type or binding stays.
TEST(StepBuild, APduBuiltAgainKeepsNothingOfTheOldOne) {
    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
    KvPdu fresh;
    r.BuildPdu(0, fresh);

    KvPdu reused;
    for (int n = 0; n < 4; ++n) {
        KvVb vb;
        vb.Oid = "1.3.6.1.2.1.2.2.1.2." + std::to_string(n + 1000);
        vb.Type = n % 2 ? vbOctetString : vbObjectId;
        vb.Number = 77;
        vb.Octets = "an old value that is long enough to live on the heap";
        vb.ObjectId = "1.3.6.1.6.3.1.1.5.1";
        reused.Vbs.push_back(vb);
    }
    r.BuildPdu(0, reused);

    ASSERT_EQ(reused.Vbs.size(), fresh.Vbs.size());
    ASSERT_EQ(fresh.Vbs.size(), 2u);
    for (size_t j = 0; j < fresh.Vbs.size(); ++j) {
        const KvVb& a = reused.Vbs[j];
        const KvVb& b = fresh.Vbs[j];
        EXPECT_EQ(a.Oid, b.Oid);
        EXPECT_EQ(a.Type, b.Type);
        EXPECT_EQ(a.Number, b.Number);
        EXPECT_EQ(a.Octets, b.Octets);
        EXPECT_EQ(a.ObjectId, b.ObjectId);
    }
    EXPECT_EQ(fresh.Vbs[0].Oid, E + ".2");
    EXPECT_EQ(fresh.Vbs[1].Oid, E + ".3");
}

// Columns under an instance suffix: each GETNEXT goes on from the last
// instance under it, keys are read after it, and the next suffix ends the walk.
TEST(StepBuild, TableWalkUnderAnInstanceSuffix) {
    kvtest::UseV1Defaults(50);
    TestAgent agent;
    agent.set(E + ".2.4.1", Value::OctetString("other unit"));
    for (int row = 1; row <= 3; ++row) {
        agent.set(E + ".2.5." + std::to_string(row), Value::OctetString("port" + std::to_string(row)));
        agent.set(E + ".3.5." + std::to_string(row), Value::Integer(10 * row));
    }
    agent.set(E + ".2.6.1", Value::OctetString("next unit"));
    agent.set(E + ".3.6.1", Value::Integer(99));
    agent.start();
    DefaultSNMPSettings.Device.Port = agent.port();

    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
    r.VarList.InstanceSuffix = "5";
    std::vector<std::string> rows;
    bool ok = false;
    r.Walk(ok, [&] {
        rows.push_back(r.VarList.GetVar(0)->Value + " " + r.VarList.GetVar(1)->Value + " " +
                       r.VarList.GetVar(2)->Value);
        return rows.size() < 10;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows, (std::vector<std::string>{"1 port1 10", "2 port2 20", "3 port3 30"}));

    const auto log = agent.log();
    ASSERT_EQ(log.size(), 4u);
    const char* from[] = {"", ".1", ".2", ".3"};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, PduType::GetNext);
        ASSERT_EQ(log[i].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[i].varbinds[0].oid), E + ".2.5" + from[i]);
        EXPECT_EQ(formatOid(log[i].varbinds[1].oid), E + ".3.5" + from[i]);
    }
}

} // namespace
