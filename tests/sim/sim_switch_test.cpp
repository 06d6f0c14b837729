// The simulated stack as the main window reads it at start-up: system group,
// stacking mode, spanning-tree version, unit table and per-unit LED strings.
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimulatedSwitch.h"
#include "tests/support/SnmpdServer.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

using namespace vqrtest;

namespace {

const std::string kUnitEntry = "1.3.6.1.4.1.171.12.11.1.9.4.1";
const std::string kLedStatus = "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2";

// snmpwalk/snmpget output as OID -> value text; long hex strings that the tool
// wraps over several lines are joined.
std::map<std::string, std::string> parse(const std::string& out) {
    std::map<std::string, std::string> values;
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line)) {
        size_t eq = line.find(" = ");
        // The end of a v2c walk repeats the last OID with an endOfMibView value.
        if (line.find(" = No more variables left in this MIB View") != std::string::npos) {
            last.clear();
            continue;
        }
        if (!line.empty() && line[0] == '.' && eq != std::string::npos) {
            last = line.substr(1, eq - 1);
            values[last] = line.substr(eq + 3);
        } else if (!last.empty()) {
            values[last] += " " + line;
        }
    }
    return values;
}

// Bytes of a "Hex-STRING: 00 01 ..." value.
std::vector<int> hexBytes(const std::string& value) {
    std::vector<int> bytes;
    const std::string head = "Hex-STRING: ";
    if (value.rfind(head, 0) != 0) return bytes;
    std::istringstream in(value.substr(head.size()));
    std::string b;
    while (in >> b)
        bytes.push_back(std::stoi(b, nullptr, 16));
    return bytes;
}

class SimSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim = new SimulatedSwitch;
        sim->start();
    }
    static void TearDownTestSuite() {
        delete sim;
        sim = nullptr;
    }
    static ToolTarget target(const char* community = "public") {
        ToolTarget t;
        t.port = sim->port();
        t.community = community;
        return t;
    }
    static std::map<std::string, std::string> walk(const std::string& oid) {
        ProcessResult r = runNetSnmp("snmpwalk", target(), {oid}, 2);
        EXPECT_EQ(r.exitCode, 0) << r.err << sim->logText();
        return parse(r.out);
    }
    static SimulatedSwitch* sim;
};
SimulatedSwitch* SimSwitch::sim = nullptr;

struct UnitCase {
    int unit;
    const char* model;
    const char* currentMode; // OtherToBackupMasterOptions value
    size_t ledBytes;         // 60 cover a 28-port view, 84 a 52-port view
};

TEST_F(SimSwitch, UnitTableHoldsThreeUnitsOfDifferentModels) {
    const UnitCase units[] = {
        {1, "VQR-7480-28TC", "4", 60}, {2, "VQR-7480-52P", "6", 84}, {3, "VQR-7480-28PC", "5", 60}};
    std::map<std::string, std::string> table = walk(kUnitEntry);
    std::map<std::string, std::string> leds = walk(kLedStatus);
    ASSERT_EQ(leds.size(), 3u);
    for (const UnitCase& u : units) {
        SCOPED_TRACE("unit " + std::to_string(u.unit));
        auto cell = [&](int column) {
            return table[kUnitEntry + "." + std::to_string(column) + "." + std::to_string(u.unit)];
        };
        EXPECT_EQ(cell(9), std::string("STRING: \"") + u.model + "\"");
        EXPECT_EQ(cell(15), "INTEGER: 1"); // exist
        EXPECT_EQ(cell(7), std::string("INTEGER: ") + u.currentMode);
        EXPECT_EQ(hexBytes(cell(2)).size(), 6u); // MAC address
        std::vector<int> led = hexBytes(leds[kLedStatus + "." + std::to_string(u.unit)]);
        EXPECT_EQ(led.size(), u.ledBytes);
        EXPECT_EQ(hexBytes(cell(5)), led) << "the unit table carries the same LED string";
        ASSERT_GT(led.size(), 1u);
        EXPECT_EQ(led[1] & 7, 1) << "power LED green";
    }
    // No fourth unit, and nothing but unit rows in the table.
    for (const auto& [oid, value] : table)
        EXPECT_NE(oid.back(), '4') << oid;
}

TEST_F(SimSwitch, ScalarsOfTheMainWindowStartUp) {
    ProcessResult r = runNetSnmp("snmpget", target(),
                                 {"1.3.6.1.4.1.171.12.11.1.9.6.0", "1.3.6.1.4.1.171.12.15.1.2.0",
                                  "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"},
                                 2);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::map<std::string, std::string> v = parse(r.out);
    EXPECT_EQ(v["1.3.6.1.4.1.171.12.11.1.9.6.0"], "INTEGER: 1"); // stacking enabled
    EXPECT_EQ(v["1.3.6.1.4.1.171.12.15.1.2.0"], "INTEGER: 1");   // rstp
    EXPECT_EQ(v["1.3.6.1.2.1.1.2.0"], "OID: .1.3.6.1.4.1.171.10.118.5");
    EXPECT_NE(v["1.3.6.1.2.1.1.1.0"].find("VQR-7480"), std::string::npos);
    EXPECT_EQ(v["1.3.6.1.2.1.1.5.0"].rfind("STRING: ", 0), 0u);
}

TEST_F(SimSwitch, WritesArePrivateAndKeptInMemory) {
    // Spanning-tree version to mstp and back, through the write community.
    for (const char* value : {"2", "1"}) {
        ProcessResult r =
            runNetSnmp("snmpset", target("private"), {"1.3.6.1.4.1.171.12.15.1.2.0", "i", value}, 2);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        r = runNetSnmp("snmpget", target(), {"1.3.6.1.4.1.171.12.15.1.2.0"}, 2);
        EXPECT_EQ(r.out, std::string(".1.3.6.1.4.1.171.12.15.1.2.0 = INTEGER: ") + value + "\n");
    }
    // A read-only object stays as it is.
    ProcessResult r = runNetSnmp("snmpset", target("private"), {kUnitEntry + ".9.1", "s", "other"}, 2);
    EXPECT_NE((r.out + r.err).find("Reason: notWritable"), std::string::npos) << r.out << r.err;
    r = runNetSnmp("snmpget", target(), {kUnitEntry + ".9.1"}, 2);
    EXPECT_EQ(r.out, "." + kUnitEntry + ".9.1 = STRING: \"VQR-7480-28TC\"\n");
}

// ---- SETs an agent refuses: the simulated switch answers them as snmpd
// does with "rocommunity public" and "rwcommunity private", and writes nothing.
const std::string kSysName = "1.3.6.1.2.1.1.5.0";
const std::string kSysUpTime = "1.3.6.1.2.1.1.3.0";
const std::string kNoSuchOid = "1.3.6.1.4.1.99999.1.0";

struct RefusedWrite {
    const char* name;
    const char* community;
    const char* version;
    std::vector<std::string> args; // snmpset's OID, type, value triples
    const char* reason;            // as snmpset reports the error-status
    std::string failed;            // the OID named as the failed object
};

const std::vector<RefusedWrite>& refusedWrites() {
    static const std::vector<RefusedWrite> cases = {
        {"read community", "public", "2c", {kSysName, "s", "x"}, "noAccess", kSysName},
        {"read community over SNMPv1", "public", "1", {kSysName, "s", "x"}, "(noSuchName)", kSysName},
        {"read community, unknown OID", "public", "2c", {kNoSuchOid, "i", "1"}, "noAccess", kNoSuchOid},
        {"read-only scalar", "private", "2c", {kSysUpTime, "t", "5"}, "notWritable", kSysUpTime},
        {"read-only scalar over SNMPv1", "private", "1", {kSysUpTime, "t", "5"}, "(noSuchName)", kSysUpTime},
        {"OID the agent does not hold", "private", "2c", {kNoSuchOid, "i", "1"}, "notWritable", kNoSuchOid},
        {"OID past every object", "private", "2c", {"2.1.0", "i", "1"}, "notWritable", "2.1.0"},
        {"value of another type", "private", "2c", {kSysName, "i", "1"}, "wrongType", kSysName},
        {"writable then read-only",
         "private",
         "2c",
         {kSysName, "s", "x", kSysUpTime, "t", "5"},
         "notWritable",
         kSysUpTime},
    };
    return cases;
}

void expectRefused(ToolTarget t, const RefusedWrite& c) {
    SCOPED_TRACE(c.name);
    t.community = c.community;
    t.version = c.version;
    ProcessResult r = runNetSnmp("snmpset", t, c.args, 2);
    EXPECT_NE(r.exitCode, 0);
    const std::string said = r.out + r.err;
    EXPECT_NE(said.find(std::string("Reason: ") + c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("Failed object: ." + c.failed + "\n"), std::string::npos) << said;
}

TEST(RefusedWrites, AsSnmpdAnswersThem) {
    SnmpdServer snmpd;
    snmpd.start();
    const ToolTarget reader = snmpd.community("2c", "public");
    const std::string name = runNetSnmp("snmpget", reader, {kSysName}, 2).out;
    for (const RefusedWrite& c : refusedWrites())
        expectRefused(reader, c);
    EXPECT_EQ(runNetSnmp("snmpget", reader, {kSysName}, 2).out, name);
}

TEST_F(SimSwitch, RefusesWritesAsSnmpdDoes) {
    const std::string name = runNetSnmp("snmpget", target(), {kSysName}, 2).out;
    for (const RefusedWrite& c : refusedWrites())
        expectRefused(target(), c);
    // Nor does the read community make rows.
    const std::string vlan = "1.3.6.1.2.1.17.7.1.4.3.1.5.79";
    expectRefused(target(),
                  {"read community creates a row", "public", "2c", {vlan, "i", "4"}, "noAccess", vlan});
    EXPECT_NE(runNetSnmp("snmpget", target(), {vlan}, 2).out.find("No Such Instance"), std::string::npos);
    EXPECT_EQ(runNetSnmp("snmpget", target(), {kSysName}, 2).out, name);
}

struct RuleWriteCase {
    const char* oid;
    const char* type; // snmpset's type letter
    const char* value;
    const char* readBack;
};

TEST_F(SimSwitch, AccessRuleRowsTakeMacPortListAndAddressWrites) {
    // What the rule windows' Edit sends: MAC addresses, port lists, masks and
    // IPv4 addresses, not only numbers and names.
    const RuleWriteCase cases[] = {
        {"1.3.6.1.4.1.171.12.9.3.1.1.4.1.1", "x", "00AABBCCDDEE", "Hex-STRING: 00 AA BB CC DD EE "},
        {"1.3.6.1.4.1.171.12.9.3.1.1.14.1.1", "x", "40000000", "Hex-STRING: 40 00 00 00 "},
        {"1.3.6.1.4.1.171.12.9.3.1.1.7.1.2", "x", "86DD", "Hex-STRING: 86 DD "},
        {"1.3.6.1.4.1.171.12.9.3.2.1.4.1.1", "a", "10.9.9.9", "IpAddress: 10.9.9.9"},
        {"1.3.6.1.4.1.171.12.9.3.2.1.21.1.1", "x", "C0", "Hex-STRING: C0 "},
        {"1.3.6.1.4.1.171.12.89.3.1.1.6.1.1", "x", "001122334466", "Hex-STRING: 00 11 22 33 44 66 "},
        {"1.3.6.1.4.1.171.12.89.3.2.1.7.1.1", "a", "255.255.0.0", "IpAddress: 255.255.0.0"},
        {"1.3.6.1.4.1.171.12.9.5.1.1.10.1.1", "x", "8000", "Hex-STRING: 80 00 "},
        {"1.3.6.1.4.1.171.12.9.5.2.1.4.1.1", "a", "10.7.7.7", "IpAddress: 10.7.7.7"},
    };
    for (const RuleWriteCase& c : cases) {
        SCOPED_TRACE(c.oid);
        ProcessResult r = runNetSnmp("snmpset", target("private"), {c.oid, c.type, c.value}, 2);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("No Such"), std::string::npos) << r.out;
        r = runNetSnmp("snmpget", target(), {c.oid}, 2);
        EXPECT_EQ(r.out, std::string(".") + c.oid + " = " + c.readBack + "\n");
    }
}

struct WrittenColumn {
    const char* oid;
    const char* type; // snmpset type letter
    const char* value;
    const char* shown; // as snmpget shows it afterwards
};

TEST_F(SimSwitch, AclRowsTakeTheOctetStringsTheirWindowsWrite) {
    // Edit and Set of existing rows write addresses, flow labels, contents and port lists.
    const WrittenColumn columns[] = {
        {"1.3.6.1.4.1.171.12.9.3.4.1.5.1.1", "x", "20010DB8000000000000000000000002",
         "Hex-STRING: 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 02 "},
        {"1.3.6.1.4.1.171.12.9.3.4.1.4.1.1", "x", "000ABCDE", "Hex-STRING: 00 0A BC DE "},
        {"1.3.6.1.4.1.171.12.89.3.3.1.7.1.2", "x", "20010DB8000000000000000000000003",
         "Hex-STRING: 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 03 "},
        {"1.3.6.1.4.1.171.12.9.3.7.1.4.1.1", "x", "0800ABCE", "Hex-STRING: 08 00 AB CE "},
        {"1.3.6.1.4.1.171.12.88.1.1.1.4.2", "x", "80", "Hex-STRING: 80 "},
        {"1.3.6.1.4.1.171.12.9.3.8.1.3.1.1", "i", "2", "INTEGER: 2"},
    };
    for (const WrittenColumn& c : columns) {
        SCOPED_TRACE(c.oid);
        ProcessResult r = runNetSnmp("snmpset", target("private"), {c.oid, c.type, c.value}, 2);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("No Such"), std::string::npos) << r.out;
        std::map<std::string, std::string> v = parse(runNetSnmp("snmpget", target(), {c.oid}, 2).out);
        EXPECT_EQ(v[c.oid], c.shown);
    }
}

// ---- rows that come and go through a RowStatus column (static VLAN table)
const std::string kVlanStatic = "1.3.6.1.2.1.17.7.1.4.3.1";

std::string vlanCell(int column, uint32_t vid) {
    return kVlanStatic + "." + std::to_string(column) + "." + std::to_string(vid);
}

TEST_F(SimSwitch, CreateAndGoMakesAnActiveRowThatDestroyRemoves) {
    for (const char* version : {"2c", "1"}) {
        SCOPED_TRACE(version);
        ToolTarget writer = target("private");
        writer.version = version;
        ProcessResult r =
            runNetSnmp("snmpset", writer, {vlanCell(1, 30), "s", "thirty", vlanCell(5, 30), "i", "4"}, 2);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        std::map<std::string, std::string> v = parse(
            runNetSnmp("snmpget", target(), {vlanCell(1, 30), vlanCell(5, 30), vlanCell(2, 30)}, 2).out);
        EXPECT_EQ(v[vlanCell(1, 30)], "STRING: \"thirty\"");
        EXPECT_EQ(v[vlanCell(5, 30)], "INTEGER: 1"); // active
        // A column the request did not give: empty ports, as wide as the other rows' lists.
        EXPECT_EQ(hexBytes(v[vlanCell(2, 30)]), std::vector<int>(96, 0));
        // Walks see the new row in OID order.
        ProcessResult ordered = runNetSnmp("snmpwalk", target(), {kVlanStatic + ".1"}, 2);
        EXPECT_NE(ordered.out.find("\"voice\"\n." + vlanCell(1, 30) + " = STRING: \"thirty\""),
                  std::string::npos)
            << ordered.out;

        r = runNetSnmp("snmpset", writer, {vlanCell(5, 30), "i", "6"}, 2);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        r = runNetSnmp("snmpget", target(), {vlanCell(1, 30)}, 2);
        EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;
        std::map<std::string, std::string> names = walk(kVlanStatic + ".1");
        EXPECT_EQ(names.size(), 3u);
        EXPECT_EQ(names.count(vlanCell(1, 30)), 0u);
    }
}

TEST_F(SimSwitch, CreateAndWaitWaitsUntilActive) {
    ToolTarget writer = target("private");
    ASSERT_EQ(runNetSnmp("snmpset", writer, {vlanCell(5, 40), "i", "5"}, 2).exitCode, 0);
    std::map<std::string, std::string> waiting =
        parse(runNetSnmp("snmpget", target(), {vlanCell(5, 40), vlanCell(1, 40)}, 2).out);
    EXPECT_EQ(waiting[vlanCell(5, 40)], "INTEGER: 2"); // notInService
    // A name the request did not give is empty, not as many zero octets as the longest name.
    EXPECT_EQ(waiting[vlanCell(1, 40)], "\"\"");
    ASSERT_EQ(
        runNetSnmp("snmpset", writer, {vlanCell(1, 40), "s", "forty", vlanCell(5, 40), "i", "1"}, 2).exitCode,
        0);
    std::map<std::string, std::string> v =
        parse(runNetSnmp("snmpget", target(), {vlanCell(1, 40), vlanCell(5, 40)}, 2).out);
    EXPECT_EQ(v[vlanCell(1, 40)], "STRING: \"forty\"");
    EXPECT_EQ(v[vlanCell(5, 40)], "INTEGER: 1");
    ASSERT_EQ(runNetSnmp("snmpset", writer, {vlanCell(5, 40), "i", "6"}, 2).exitCode, 0);
    // Destroying a row that is not there is no error.
    EXPECT_EQ(runNetSnmp("snmpset", writer, {vlanCell(5, 40), "i", "6"}, 2).exitCode, 0);
}

struct RefusedSet {
    const char* name;
    const char* version;
    std::vector<std::string> args; // snmpset's OID, type, value triples
    const char* reason;            // as snmpset reports the error-status
    int failed;                    // the VLAN whose cell is named as the failed object
};

TEST_F(SimSwitch, RowStatusRefusalsAsAnAgentAnswersThem) {
    const RefusedSet cases[] = {
        {"column of a missing row", "2c", {vlanCell(1, 31), "s", "x"}, "noCreation", 31},
        {"the same over SNMPv1", "1", {vlanCell(1, 31), "s", "x"}, "(noSuchName)", 31},
        {"create over an existing row", "2c", {vlanCell(5, 10), "i", "4"}, "inconsistentValue", 10},
        {"active on a missing row", "2c", {vlanCell(5, 31), "i", "1"}, "inconsistentValue", 31},
        {"notReady is never set", "2c", {vlanCell(5, 31), "i", "3"}, "wrongValue", 31},
        {"status of the wrong type", "2c", {vlanCell(5, 31), "s", "4"}, "wrongType", 31},
        // A refused request writes nothing: the row is not made.
        {"create with a bad value",
         "2c",
         {vlanCell(5, 32), "i", "4", vlanCell(2, 32), "i", "1"},
         "wrongType",
         32},
    };
    for (const RefusedSet& c : cases) {
        SCOPED_TRACE(c.name);
        ToolTarget writer = target("private");
        writer.version = c.version;
        ProcessResult r = runNetSnmp("snmpset", writer, c.args, 2);
        EXPECT_NE(r.exitCode, 0);
        const std::string said = r.out + r.err;
        EXPECT_NE(said.find(std::string("Reason: ") + c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("Failed object: ." + kVlanStatic), std::string::npos) << said;
        EXPECT_NE(said.find("." + std::to_string(c.failed) + "\n"), std::string::npos) << said;
    }
    std::map<std::string, std::string> status = walk(kVlanStatic + ".5");
    EXPECT_EQ(status.size(), 3u) << "only the three VLANs of the data remain";
    EXPECT_EQ(status[kVlanStatic + ".5.10"], "INTEGER: 1");
}

// Keys out of their range and octet strings of a size their syntax does not
// allow: refused as an agent refuses them, nothing written; the highest
// VLAN and the longest name are taken.
struct BoundCase {
    const char* name;
    const char* version;
    std::vector<std::string> args; // snmpset's OID, type, value triples
    const char* reason;            // as snmpset reports the error-status; null: accepted
    std::string failed;            // the OID named as the failed object
};

TEST_F(SimSwitch, KeysOutOfRangeAndValuesOfTheWrongSizeAreRefused) {
    const std::string name255(255, 'n'), name300(300, 'n');
    const std::string srcMacMask = "1.3.6.1.4.1.171.12.9.2.1.1.4.1";
    const BoundCase cases[] = {
        {"VLAN 0", "2c", {vlanCell(5, 0), "i", "4"}, "wrongValue", vlanCell(5, 0)},
        {"VLAN 4095", "2c", {vlanCell(5, 4095), "i", "4"}, "wrongValue", vlanCell(5, 4095)},
        {"VLAN 4294967295",
         "2c",
         {vlanCell(5, 4294967295u), "i", "4"},
         "wrongValue",
         vlanCell(5, 4294967295u)},
        {"VLAN 4095 over SNMPv1", "1", {vlanCell(5, 4095), "i", "4"}, "(badValue)", vlanCell(5, 4095)},
        {"VLAN 4095 made by a write of its name",
         "2c",
         {vlanCell(1, 4095), "s", "x", vlanCell(5, 4095), "i", "4"},
         "wrongValue",
         vlanCell(5, 4095)},
        {"a name of 300 characters", "2c", {vlanCell(1, 10), "s", name300}, "wrongLength", vlanCell(1, 10)},
        {"the same over SNMPv1", "1", {vlanCell(1, 10), "s", name300}, "(badValue)", vlanCell(1, 10)},
        {"a new VLAN with a name of 300 characters",
         "2c",
         {vlanCell(5, 33), "i", "4", vlanCell(1, 33), "s", name300},
         "wrongLength",
         vlanCell(1, 33)},
        {"a MAC address mask of 5 octets", "2c", {srcMacMask, "x", "FFFFFFFFFF"}, "wrongLength", srcMacMask},
        {"a MAC address mask of 7 octets",
         "2c",
         {srcMacMask, "x", "FFFFFFFFFFFF00"},
         "wrongLength",
         srcMacMask},
        {"VLAN 4094 with a name of 255 characters",
         "2c",
         {vlanCell(5, 4094), "i", "4", vlanCell(1, 4094), "s", name255},
         nullptr,
         ""},
    };
    const std::string before = runNetSnmp("snmpget", target(), {vlanCell(1, 10), srcMacMask}, 2).out;
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolTarget writer = target("private");
        writer.version = c.version;
        ProcessResult r = runNetSnmp("snmpset", writer, c.args, 2);
        const std::string said = r.out + r.err;
        if (!c.reason) {
            EXPECT_EQ(r.exitCode, 0) << said;
            continue;
        }
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(said.find(std::string("Reason: ") + c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("Failed object: ." + c.failed + "\n"), std::string::npos) << said;
    }
    EXPECT_EQ(runNetSnmp("snmpget", target(), {vlanCell(1, 10), srcMacMask}, 2).out, before);
    std::map<std::string, std::string> status = walk(kVlanStatic + ".5");
    EXPECT_EQ(status.size(), 4u) << "the three VLANs of the data and 4094";
    EXPECT_EQ(status[kVlanStatic + ".5.4094"], "INTEGER: 1");
    EXPECT_EQ(parse(runNetSnmp("snmpget", target(), {vlanCell(1, 4094)}, 2).out)[vlanCell(1, 4094)],
              "STRING: \"" + name255 + "\"");
    EXPECT_EQ(runNetSnmp("snmpset", target("private"), {vlanCell(5, 4094), "i", "6"}, 2).exitCode, 0);
}

TEST_F(SimSwitch, StaticRoutesComeWithAWriteAndGoWhenSetInvalid) {
    // Destination 10.99.0.0, mask 255.255.0.0, next hop 10.90.90.254; status 3 valid, 2 invalid.
    const std::string entry = "1.3.6.1.4.1.171.11.118.5.3.2.5.1";
    const std::string route = ".10.99.0.0.255.255.0.0.10.90.90.254";
    ToolTarget writer = target("private");
    ProcessResult r = runNetSnmp("snmpset", writer, {entry + ".5" + route, "i", "3"}, 2);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::map<std::string, std::string> v =
        parse(runNetSnmp("snmpget", target(), {entry + ".5" + route, entry + ".6" + route}, 2).out);
    EXPECT_EQ(v[entry + ".5" + route], "INTEGER: 3");
    EXPECT_EQ(v[entry + ".6" + route], "INTEGER: 3");
    EXPECT_EQ(walk(entry + ".6").count(entry + ".6" + route), 1u);
    ASSERT_EQ(runNetSnmp("snmpset", writer, {entry + ".6" + route, "i", "2"}, 2).exitCode, 0);
    EXPECT_EQ(walk(entry + ".6").count(entry + ".6" + route), 0u);
    r = runNetSnmp("snmpget", target(), {entry + ".5" + route}, 2);
    EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;
}

TEST_F(SimSwitch, EveryRecordOfTheDataFileIsReachedByAWalk) {
    // snmpsim finds the next OID by file order: an unsorted file would hide records from walks.
    // A RowStatus table is one record whose rows are cells of the table file.
    std::istringstream data(readFile(SimulatedSwitch::dataFile()));
    std::string line;
    size_t records = 0;
    while (std::getline(data, line))
        if (!line.empty() && line[0] != '#' && line.find("|:rowstatus|") == std::string::npos) ++records;
    std::istringstream tables(readFile(SimulatedSwitch::rowsFile()));
    while (std::getline(tables, line))
        if (std::regex_search(line, std::regex("^\"[0-9.]+\\|"))) ++records;
    // From the root: the LLDP and 802.3ad rows lie outside 1.3.6.1. The whole
    // file in one walk takes long on a loaded machine: a generous deadline.
    ProcessResult r = runNetSnmp("snmpwalk", target(), {"1"}, 10);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::map<std::string, std::string> all = parse(r.out);
    std::erase_if(all,
                  [](const auto& kv) { return kv.second.find("No more variables") != std::string::npos; });
    EXPECT_EQ(all.size(), records);
}

TEST(SimSwitchRows, EntriesTheSwitchMadeGoWithDestroy) {
    // Blocked IP-MAC binding entries: the switch makes them, the window only
    // destroys them (the status column offers active and destroy alone).
    // A switch of its own: the shared one's walks count every record.
    SimulatedSwitch sw;
    sw.start();
    ToolTarget reader;
    reader.port = sw.port();
    ToolTarget writer = reader;
    writer.community = "private";
    const std::string entry = "1.3.6.1.4.1.171.12.23.4.2.1";
    const std::string blocked = ".1.0.170.187.204.221.238"; // VLAN 1, 00-AA-BB-CC-DD-EE
    ASSERT_EQ(parse(runNetSnmp("snmpget", reader, {entry + ".7" + blocked}, 2).out)[entry + ".7" + blocked],
              "INTEGER: 1");
    ProcessResult r = runNetSnmp("snmpset", writer, {entry + ".7" + blocked, "i", "6"}, 2);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    r = runNetSnmp("snmpwalk", reader, {entry}, 2);
    EXPECT_EQ(r.out.find(blocked), std::string::npos) << r.out;
}

TEST(SimStartScript, RefusesABadPort) {
    const std::string script = sourcePath("sim/start.sh");
    for (const char* port : {"0", "65536", "16161x", "-1"}) {
        ProcessResult r = runProcess({"/bin/bash", script, port});
        EXPECT_EQ(r.exitCode, 2) << port << r.err;
        EXPECT_NE(r.err.find("bad port"), std::string::npos) << r.err;
    }
}

} // namespace
