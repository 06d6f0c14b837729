// Our reader of v1/v2c answers against Net-SNMP's parser: whatever it takes
// it reads exactly as Net-SNMP does, and what it leaves goes to Net-SNMP.
#include "kvsnmp/KvSNMPAnswer.h"
#include "kvsnmp/KvSNMPNetSnmpVbs.h"
#include "kvsnmp/KvSNMPSession.h"
#include "platform/NumberText.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/TestAgent.h"

// net-snmp-config.h must come first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace vqrtest;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

using kvtest::Snmp;

// ---------------------------------------------------------------------------
// Datagrams byte by byte, so that a case can be exactly as wrong as it says.

std::string Len(size_t n) {
    // Lengths below 128 take the one-octet short form. Otherwise 0x81 is followed by one length
    // octet for lengths up to 255, or 0x82 is followed by two octets, high one first. For example,
    // 300 gives 0x82 0x01 0x2C. The two-octet form holds lengths up to 65535; the largest message
    // built here, two thousand bindings of 14 octets each, stays well under that.
    if (n < 0x80) return std::string(1, char(n));
    if (n < 0x100) return std::string("\x81") + char(n);
    return std::string("\x82") + char(n >> 8) + char(n & 0xFF);
}

// Each element is a tag octet, the shortest definite length from Len, and then the content.
// Nesting calls builds a message from the inside out, so every outer length is taken from content
// that has already been finished.
std::string Tlv(uint8_t tag, const std::string& content) {
    return std::string(1, char(tag)) + Len(content.size()) + content;
}

// The same with the length in `octets` long-form length octets.
std::string LongTlv(uint8_t tag, int octets, const std::string& content) {
    // The first length octet has its top bit set and the count of length octets in its low bits.
    // The length itself then follows high octet first, in exactly `octets` octets even when fewer
    // would do. For example, LongTlv(0x04, 1, "public") gives 04 81 06 followed by the six
    // characters, a length no shorter encoder would write.
    std::string s(1, char(tag));
    s += char(0x80 | octets);
    for (int i = octets - 1; i >= 0; --i)
        s += char((content.size() >> (8 * i)) & 0xFF);
    return s + content;
}

// Each int is narrowed to a char, so only values 0 to 255 come out as written; every list in this
// file keeps to that range.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += char(b);
    return s;
}

// The name every binding carries unless a case passes its own.
const std::string Name = Tlv(0x06, Bytes({0x2B, 6, 1, 2, 1, 1, 5, 0})); // 1.3.6.1.2.1.1.5.0

// Name comes before value, as in a real binding. The value is the first parameter so most cases
// vary it alone and keep the shared Name.
std::string Binding(const std::string& value, const std::string& name = Name) {
    return Tlv(0x30, name + value);
}

// The message is a SEQUENCE of a version INTEGER, the community "public", and a PDU under `pduTag`
// that holds the header and then the binding list. The default header is request id 1, error
// status 0 and error index 0. The version is written as a single content octet, so 0, 1 and 3 all
// fit.
std::string Answer(const std::string& bindings, int version = 1, uint8_t pduTag = 0xA2,
                   const std::string& header = Tlv(0x02, "\x01") + Tlv(0x02, std::string(1, '\0')) +
                                               Tlv(0x02, std::string(1, '\0'))) {
    return Tlv(0x30, Tlv(0x02, std::string(1, char(version))) + Tlv(0x04, "public") +
                         Tlv(pduTag, header + Tlv(0x30, bindings)));
}

// Net-SNMP's reading of a datagram on a plain session of its own, in our form.
std::optional<KvAnswer> NetSnmpReads(const std::string& datagram, int version) {
    // The fixture's library setup runs before any session is opened here, so Net-SNMP parses under
    // the same settings as the code under test.
    Snmp(); // the library set up as the program has it
    // One session per version is opened on first use and kept for the whole run: index 0 for v1
    // and index 1 for v2c. `version` must be 0 or 1 to index this array.
    static void* sessions[2] = {nullptr, nullptr};
    void*& handle = sessions[version];
    if (!handle) {
        netsnmp_session init;
        snmp_sess_init(&init);
        std::string peer = "udp:127.0.0.1:9";
        init.peername = peer.data();
        init.version = version == 0 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
        init.community = reinterpret_cast<u_char*>(const_cast<char*>("public"));
        init.community_len = 6;
        // If the open fails, the slot stays null, so the next call tries to open it again.
        handle = snmp_sess_open(&init);
        if (!handle) return std::nullopt;
    }
    // snmp_parse takes a non-const buffer, so the datagram is copied into one.
    std::vector<u_char> buf(datagram.begin(), datagram.end());
    // Each call gets its own PDU, freed below whatever the parse gave, so nothing carries over
    // from one datagram to the next.
    netsnmp_pdu* pdu = snmp_pdu_create(0);
    std::optional<KvAnswer> read;
    // Only a parse that returns 0 and yields a response counts as read. A well-formed request,
    // report or trap still gives nullopt.
    if (snmp_parse(static_cast<session_list*>(handle), snmp_sess_session(handle), pdu, buf.data(),
                   buf.size()) == 0 &&
        pdu->command == SNMP_MSG_RESPONSE) {
        KvAnswer a;
        // The fields are narrowed to our int32 form so that Show prints both readers' results
        // alike.
        a.Version = static_cast<int32_t>(pdu->version);
        a.RequestId = static_cast<int32_t>(pdu->reqid);
        a.ErrorStatus = static_cast<int32_t>(pdu->errstat);
        a.ErrorIndex = static_cast<int32_t>(pdu->errindex);
        KvNetSnmpToVbs(pdu, a.Vbs);
        read = std::move(a);
    }
    snmp_free_pdu(pdu);
    return read;
}

// Comparing two Show strings compares the version, request id, both error fields, and each
// binding's name, type, number, octets and object id. The octet count is printed separately from
// the octets, so content that differs only after a NUL still shows.
std::string Show(const KvAnswer& a) {
    std::string s = "v" + std::to_string(a.Version) + " id " + std::to_string(a.RequestId) + " status " +
                    std::to_string(a.ErrorStatus) + "/" + std::to_string(a.ErrorIndex);
    for (const KvVb& vb : a.Vbs)
        s += "\n  " + vb.Oid + " type " + std::to_string(vb.Type) + " number " + std::to_string(vb.Number) +
             " octets " + std::to_string(vb.Octets.size()) + " '" + vb.Octets + "' oid '" + vb.ObjectId + "'";
    return s;
}

// Version is handed to both readers: 0 reads as v1 and 1 as v2c.
struct Case {
    const char* What;
    std::string Datagram;
    // A case that is not taken is only checked to be refused by our reader; Net-SNMP is not run on
    // it.
    bool Taken; // by our reader; what it leaves, Net-SNMP reads as before
    int Version = 1;
};

// Returns n copies of s; a count of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// An OID value of `arcs` encoded sub-identifiers after the first, each 1.
std::string LongOid(int arcs) {
    // The lead octet 0x2B holds the first two arcs, so LongOid(126) has 2 + 126 = 128 arcs and
    // LongOid(127) has 129. Those are the two sides of the "128 arcs" and "129 arcs" cases.
    return Tlv(0x06, "\x2B" + std::string(size_t(arcs), '\x01'));
}

// A single NUL octet. It is used as the content of an INTEGER 0 and as the leading pad octet
// before an unsigned value with its top bit set.
const std::string Zero = std::string(1, '\0');

std::vector<Case> Cases() {
    // Taken cases cover every value type inside the ranges our reader accepts. The others are
    // datagrams it must leave alone: values past those ranges, types it does not handle, wrong
    // tags or versions, and lengths that disagree with the data. A version of 0 in Answer with
    // Case.Version left at 1 gives a v1 message read as v2c, which must be refused.
    std::vector<Case> c = {
        // The common answers, every value type.
        {"INTEGER of one to four octets, negative too",
         Answer(Binding(Tlv(0x02, "\x05")) + Binding(Tlv(0x02, "\xFF\x7F")) +
                Binding(Tlv(0x02, "\x80\0\0\0"s)) + Binding(Tlv(0x02, "\x7F\xFF\xFF\xFF"))),
         true},
        {"OCTET STRING, empty and with NUL", Answer(Binding(Tlv(0x04, "")) + Binding(Tlv(0x04, "a\0b"s))),
         true},
        {"IpAddress", Answer(Binding(Tlv(0x40, "\x0A\0\0\x01"s))), true},
        {"Counter32, Gauge32, TimeTicks up to 2^32-1",
         Answer(Binding(Tlv(0x41, "\x7F\xFF\xFF\xFF")) + Binding(Tlv(0x42, Zero + "\xFF\xFF\xFF\xFF")) +
                Binding(Tlv(0x43, Zero))),
         true},
        {"Counter64 up to 2^64-1",
         Answer(Binding(Tlv(0x46, Zero + std::string(8, '\xFF'))) + Binding(Tlv(0x46, "\x01"))), true},
        {"OBJECT IDENTIFIER values", Answer(Binding(Tlv(0x06, Bytes({0x2B, 6, 1, 4, 1, 0x81, 0x00})))), true},
        {"NULL and the v2 exceptions",
         Answer(Binding(Tlv(0x05, "")) + Binding(Tlv(0x80, "")) + Binding(Tlv(0x81, "")) +
                Binding(Tlv(0x82, ""))),
         true},
        {"v1 answer", Answer(Binding(Tlv(0x02, "\x07")), 0), true, 0},
        {"error status and index",
         Answer(Binding(Tlv(0x05, "")), 1, 0xA2, Tlv(0x02, "\x2A") + Tlv(0x02, "\x05") + Tlv(0x02, "\x01")),
         true},
        {"negative request id",
         Answer(Binding(Tlv(0x05, "")), 1, 0xA2,
                Tlv(0x02, "\xFF\xFF\xFF\xFE") + Tlv(0x02, Zero) + Tlv(0x02, Zero)),
         true},
        {"no bindings", Answer(""), true},
        {"two thousand bindings", Answer(Repeat(Binding(Tlv(0x05, "")), 2000)), true},
        {"long-form lengths everywhere",
         LongTlv(0x30, 2,
                 LongTlv(0x02, 1, "\x01") + LongTlv(0x04, 1, "public") +
                     LongTlv(0xA2, 1,
                             Tlv(0x02, "\x01") + Tlv(0x02, Zero) + Tlv(0x02, Zero) +
                                 LongTlv(0x30, 1, LongTlv(0x30, 2, Name + LongTlv(0x04, 1, "x"))))),
         true},

        // OIDs at the edges of what Net-SNMP keeps.
        {"arc of 2^32-1",
         Answer(Binding(Tlv(0x05, ""), Tlv(0x06, Bytes({0x2B, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F})))), true},
        {"arc of 2^32",
         Answer(Binding(Tlv(0x05, ""), Tlv(0x06, Bytes({0x2B, 0x90, 0x80, 0x80, 0x80, 0x00})))), false},
        {"arc of many octets", Answer(Binding(Tlv(0x06, "\x2B" + std::string(12, '\x81') + "\x01"))), false},
        {"first sub-identifier past 80", Answer(Binding(Tlv(0x06, Bytes({0x88, 0x37, 5})))), true},
        {"first sub-identifier of 2^32-1",
         Answer(Binding(Tlv(0x05, ""), Tlv(0x06, Bytes({0x8F, 0xFF, 0xFF, 0xFF, 0x7F})))), true},
        {"128 arcs", Answer(Binding(LongOid(126))), true},
        {"129 arcs", Answer(Binding(LongOid(127))), false},
        {"name of 129 arcs", Answer(Binding(Tlv(0x05, ""), LongOid(127))), false},
        {"cut sub-identifier", Answer(Binding(Tlv(0x06, Bytes({0x2B, 6, 0x81})))), false},
        {"empty OID value", Answer(Binding(Tlv(0x06, ""))), false},
        {"empty name", Answer(Binding(Tlv(0x05, ""), Tlv(0x06, ""))), false},

        // Values Net-SNMP reads its own way.
        {"INTEGER of five octets", Answer(Binding(Tlv(0x02, "\x01\0\0\0\0"s))), false},
        {"INTEGER of no octets", Answer(Binding(Tlv(0x02, ""))), false},
        {"Counter32 with the top bit set", Answer(Binding(Tlv(0x41, "\xFF\xFF\xFF\xFF"))), false},
        {"Gauge32 of five octets", Answer(Binding(Tlv(0x42, "\x01\0\0\0\0"s))), false},
        {"Counter64 of nine octets", Answer(Binding(Tlv(0x46, "\x01" + std::string(8, '\0')))), false},
        {"Counter64 in a v1 answer", Answer(Binding(Tlv(0x46, "\x01")), 0), false, 0},
        {"exception in a v1 answer", Answer(Binding(Tlv(0x82, "")), 0), false, 0},
        {"NULL with content", Answer(Binding(Tlv(0x05, Zero))), false},
        {"exception with content", Answer(Binding(Tlv(0x81, Zero))), false},
        {"IpAddress of three octets", Answer(Binding(Tlv(0x40, "\x0A\0\x01"s))), false},
        {"Opaque", Answer(Binding(Tlv(0x44, "\x9F\x78\x04\x3F\x80\0\0"s))), false},
        {"unknown value type", Answer(Binding(Tlv(0x47, "\x01"))), false},

        // Wrong tags and versions.
        {"message not a SEQUENCE", "\x31" + Answer("").substr(1), false},
        {"GetResponse of another version", Answer("", 0), false},
        {"version 3", Answer("", 3), false},
        {"GetRequest", Answer("", 1, 0xA0), false},
        {"Report", Answer("", 1, 0xA8), false},
        {"v2 trap", Answer("", 1, 0xA7), false},
        {"binding not a SEQUENCE", Answer(Tlv(0x31, Name + Tlv(0x05, ""))), false},
        {"name not an OID", Answer(Binding(Tlv(0x05, ""), Tlv(0x04, "x"))), false},
        {"binding with a third element", Answer(Tlv(0x30, Name + Tlv(0x05, "") + Tlv(0x05, ""))), false},
        {"binding without a value", Answer(Tlv(0x30, Name)), false},
        {"request id of five octets",
         Answer("", 1, 0xA2, Tlv(0x02, "\x01\0\0\0\0"s) + Tlv(0x02, Zero) + Tlv(0x02, Zero)), false},
        {"community of 256 octets",
         Tlv(0x30, Tlv(0x02, "\x01") + Tlv(0x04, std::string(256, 'c')) +
                       Tlv(0xA2, Tlv(0x02, "\x01") + Tlv(0x02, Zero) + Tlv(0x02, Zero) + Tlv(0x30, ""))),
         false},

        // Lengths that do not fit.
        {"indefinite length", "\x30\x80" + Answer("").substr(2) + Zero + Zero, false},
        {"five length octets", "\x30\x85\x00\x00\x00\x00" + Len(Answer("").size() - 2) + Answer("").substr(2),
         false},
        {"length of 2^32-1", "\x30\x84\xFF\xFF\xFF\xFF" + Answer("").substr(2), false},
        {"trailing octet after the message", Answer(Binding(Tlv(0x05, ""))) + "x", false},
        {"inner length past the binding list", Answer(Tlv(0x30, Name + "\x04\x10" + "abc")), false},
        {"binding list longer than the PDU",
         Tlv(0x30, Tlv(0x02, "\x01") + Tlv(0x04, "public") +
                       ("\xA2\x0B" + Tlv(0x02, "\x01") + Tlv(0x02, Zero) + Tlv(0x02, Zero) + "\x30\x05")),
         false},
        {"long-form length cut off", "\x30\x82\x01"s, false},
        {"only a tag", "\x30"s, false},
        {"nothing", "", false},
    };
    // Every case cut at every length, one octet short of whole included:
    // none of them may be read.
    const std::string whole =
        Answer(Binding(Tlv(0x46, "\x01\x02")) + Binding(Tlv(0x06, Bytes({0x2B, 0x81, 1}))));
    // `whole` holds a Counter64 and a multi-octet OID, so the cuts land inside lengths, tags and
    // values alike. The loop goes from n = 0, the empty datagram, to n = size - 1, one octet
    // short, and every prefix must be refused.
    for (size_t n = 0; n < whole.size(); ++n)
        c.push_back({"truncated", whole.substr(0, n), false});
    return c;
}

} // namespace

// The first check is our reader's verdict against Taken. A datagram it takes is then fed to
// Net-SNMP, which must parse it as a response and render it identically through Show.
TEST(AnswerReader, TakesWhatNetSnmpReadsAlikeAndLeavesTheRest) {
    for (const Case& c : Cases()) {
        // The size in the trace tells the many "truncated" cases apart.
        SCOPED_TRACE(std::string(c.What) + ", " + std::to_string(c.Datagram.size()) + " octets");
        KvAnswer ours;
        const bool taken = KvReadAnswer(c.Datagram, c.Version, ours);
        EXPECT_EQ(taken, c.Taken);
        if (!taken) continue;
        // What we take, Net-SNMP must read, and read the same.
        const std::optional<KvAnswer> theirs = NetSnmpReads(c.Datagram, c.Version);
        // ASSERT rather than EXPECT, because *theirs would be read on the next line otherwise.
        ASSERT_TRUE(theirs.has_value());
        EXPECT_EQ(Show(ours), Show(*theirs));
    }
}

// Each taken case is read once into a fresh answer as the reference. It is then read again into an
// answer that already holds each earlier v2c answer in turn; that includes the
// two-thousand-binding one, so the reused answer shrinks as well as grows.
TEST(AnswerReader, ReadsOverAnEarlierAnswerAsIntoANewOne) {
    // The reader writes over the bindings it is given: whatever an earlier
    // answer left there (values of every kind, more bindings or fewer, longer
    // or shorter names) must not show through.
    std::vector<std::string> earlier;
    // Only version-1 cases, because the earlier answers are read with version 1 below.
    for (const Case& c : Cases())
        if (c.Taken && c.Version == 1) earlier.push_back(c.Datagram);
    for (const Case& c : Cases()) {
        if (!c.Taken) continue;
        SCOPED_TRACE(c.What);
        KvAnswer fresh;
        ASSERT_TRUE(KvReadAnswer(c.Datagram, c.Version, fresh));
        for (const std::string& before : earlier) {
            KvAnswer reused;
            // The earlier answer must itself be taken, or the reuse would start from whatever a
            // refusal left behind.
            ASSERT_TRUE(KvReadAnswer(before, 1, reused));
            ASSERT_TRUE(KvReadAnswer(c.Datagram, c.Version, reused));
            EXPECT_EQ(Show(reused), Show(fresh));
        }
    }
}

// A name's encoding from its dotted text; "cut" gives one whose last
// sub-identifier is cut off.
std::string NameOf(const std::string& text) {
    // Shows the encoding of 1.3.6 followed by a sub-identifier whose continuation bit promises an
    // octet that never comes.
    if (text == "cut") return Tlv(0x06, Bytes({0x2B, 6, 0x81}));
    uint32_t arcs[128];
    // n is the number of arcs parsed into the array, at most 128. A count below 2 leaves the
    // content empty.
    const size_t n = TextToOidArcs(text, arcs, 128);
    std::string content;
    for (size_t i = 1; i < n; ++i) {
        // The first encoded sub-identifier joins the first two arcs as arcs[0] * 40 + arcs[1],
        // worked in 64 bits: 1.3 gives 43, and 2.100 gives 180.
        uint64_t sub = i == 1 ? uint64_t(arcs[0]) * 40 + arcs[1] : arcs[i];
        std::string bytes(1, char(sub & 0x7F));
        // Base-128, high group first, with the top bit set on every octet but the last. For
        // example, 180 becomes 0x81 0x34.
        for (sub >>= 7; sub; sub >>= 7)
            bytes.insert(bytes.begin(), char(0x80 | (sub & 0x7F)));
        content += bytes;
    }
    return Tlv(0x06, content);
}

TEST(AnswerReader, NamesInOnePlaceFromAnswerToAnswer) {
    // The reader keeps each place's last name and writes only the arcs that
    // differ; a request's names are then found by their exact text. Each
    // answer holds a sequence's name and the next one, so both places change.
    const std::vector<std::vector<std::string>> sequences = {
        {"1.3.6.1.4.1.99.1.1.1", "1.3.6.1.4.1.99.1.1.2", "1.3.6.1.4.1.99.1.1.10", "1.3.6.1.4.1.99.1.1.9"},
        {"1.3.6.1.4.1.99.1.1.1.4294967295", "1.3.6.1.4.1.99.1.2.1", "1.3.6.1.4.1.99", "1.3.6.1.4.1.99.0"},
        {"1.3.6.1", "1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.5", "1.3.6.1.2.1.1.50"},
        {"1.3.6.1.2", "2.100.3", "0.39", "2.100.3.1", "1.3.6.1.2"},
        {"1.3.6.1.2.1", "1.3.6.1.2.1", "cut", "1.3.6.1.2.1", "cut", "1.3.6.1.2.2"},
    };
    for (const auto& names : sequences) {
        SCOPED_TRACE(names[0]);
        // `kept` is reused through a whole sequence, so each read starts from the names the
        // previous answer left.
        KvAnswer kept;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& first = names[i];
            // The modulo wraps the last name to the first; with four names, i = 3 pairs names[3]
            // with names[0].
            const std::string& second = names[(i + 1) % names.size()];
            SCOPED_TRACE(first + " then " + second);
            const std::string datagram =
                Answer(Binding(Tlv(0x05, ""), NameOf(first)) + Binding(Tlv(0x02, "\x01"), NameOf(second)));
            // A cut name in either binding makes the whole answer refused. In that case the
            // contents of `kept` are not compared, but any name still found through it must read
            // right.
            const bool cut = first == "cut" || second == "cut";
            ASSERT_EQ(KvReadAnswer(datagram, 1, kept), !cut);
            if (!cut) {
                KvAnswer fresh;
                ASSERT_TRUE(KvReadAnswer(datagram, 1, fresh));
                // Besides matching a fresh read, the names must come back as the exact text,
                // including forms such as a trailing .10 after .2 or an arc of 4294967295.
                EXPECT_EQ(Show(kept), Show(fresh));
                ASSERT_EQ(kept.Vbs.size(), 2u);
                EXPECT_EQ(kept.Vbs[0].Oid, first);
                EXPECT_EQ(kept.Vbs[1].Oid, second);
            }
            // Whatever is found, from any place, is what the text reads as;
            // after a whole answer, both of its names are found.
            for (const std::string& text : names) {
                if (text == "cut") continue;
                uint32_t arcs[128];
                const size_t n = TextToOidArcs(text, arcs, 128);
                // Places 0 and 1 are the two bindings' places and 5 is past them. Any arcs found
                // there must equal the text's own; after an accepted answer, both of its names
                // must be found at every one of the three places.
                for (size_t place : {0u, 1u, 5u}) {
                    const std::vector<uint64_t>* found = KvKnownOidArcs(kept, text, place);
                    if (found) {
                        EXPECT_EQ(*found, std::vector<uint64_t>(arcs, arcs + n)) << text;
                    }
                    if (!cut && (text == first || text == second)) {
                        EXPECT_TRUE(found) << text;
                    }
                }
                // Lookup is by exact text: a leading dot, or one extra arc, must never find the
                // kept name.
                EXPECT_FALSE(KvKnownOidArcs(kept, "." + text, 0));
                EXPECT_FALSE(KvKnownOidArcs(kept, text + ".77777", 0));
            }
        }
    }
}

// Over the wire: answers our reader takes and one it leaves to Net-SNMP
// arrive alike, on both the blocking and the asynchronous session.
TEST(AnswerReader, AnswersOfEveryTypeArriveThroughEitherReader) {
    // Seven values, one of each type, including the largest Counter32, Counter64 and OID arc. The
    // eighth name asked for is absent, so its answer is a noSuchObject exception.
    TestAgent agent;
    agent.set("1.3.6.1.4.1.99.1.1.0", Value::Integer(-7));
    agent.set("1.3.6.1.4.1.99.1.2.0", Value::OctetString(std::string("a\0b", 3)));
    agent.set("1.3.6.1.4.1.99.1.3.0", Value::IpAddress("10.0.0.1"));
    agent.set("1.3.6.1.4.1.99.1.4.0", Value::Counter32(4294967295u));
    agent.set("1.3.6.1.4.1.99.1.5.0", Value::Counter64(18446744073709551615ull));
    agent.set("1.3.6.1.4.1.99.1.6.0", Value::ObjectId("1.3.6.1.4.1.4294967295"));
    agent.set("1.3.6.1.4.1.99.1.7.0", Value::Opaque("\x01\x02\x03"s));
    agent.start();

    KvTarget t;
    t.Device = {"127.0.0.1", agent.port()};
    // Version 1 goes out as v2c, as the log check below confirms. Retries 0 makes one try per
    // exchange.
    t.Security.Version = 1;
    t.Security.ReadCommunity = "public";
    t.Timeout = 100;
    t.Retries = 0;
    KvPdu asked;
    for (int i = 1; i <= 8; ++i)
        asked.Vbs.emplace_back().Oid = "1.3.6.1.4.1.99.1." + std::to_string(i) + ".0";

    // `opaque`: whether the answer holds the Opaque value, which our reader
    // leaves to Net-SNMP.
    auto check = [](const KvPdu& p, bool opaque) {
        // Indices 0 to 5 are the same in both rounds. The absent .8.0 is always last, at index 7
        // with the Opaque value and at index 6 without it.
        ASSERT_EQ(p.Vbs.size(), opaque ? 8u : 7u);
        EXPECT_EQ(p.Vbs[0].Signed(), -7);
        EXPECT_EQ(p.Vbs[1].Octets, std::string("a\0b", 3));
        // The IpAddress comes back as its four raw octets.
        EXPECT_EQ(p.Vbs[2].Octets, "\x0A\x00\x00\x01"s);
        EXPECT_EQ(p.Vbs[3].Number, 4294967295u);
        EXPECT_EQ(p.Vbs[4].Type, vbCounter64);
        EXPECT_EQ(p.Vbs[4].Number, 18446744073709551615ull);
        EXPECT_EQ(p.Vbs[5].ObjectId, "1.3.6.1.4.1.4294967295");
        if (opaque) {
            EXPECT_EQ(p.Vbs[6].Type, vbOpaque);
            EXPECT_EQ(p.Vbs[6].Octets, "\x01\x02\x03"s);
        }
        EXPECT_EQ(p.Vbs.back().Type, vbNoSuchObject);
        EXPECT_EQ(p.Vbs.back().Oid, "1.3.6.1.4.1.99.1.8.0");
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(p.Vbs[i].Oid, "1.3.6.1.4.1.99.1." + std::to_string(i + 1) + ".0");
    };

    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "with the Opaque value" : "without it");
        KvPdu ask = asked;
        // Index 6 is the Opaque name, .7.0. Removing it makes every value in the answer one our
        // reader takes.
        if (!opaque) ask.Vbs.erase(ask.Vbs.begin() + 6);
        KvPdu blocking = ask;
        // The blocking send writes the answer's bindings into `blocking` in place and returns 0.
        ASSERT_EQ(Snmp().Send(KvPduKind::Get, blocking, t), 0);
        check(blocking, opaque);

        std::vector<KvPdu> delivered;
        auto call = std::make_unique<KvAsyncCall>();
        call->Handler = [&](int32_t, KvPdu* p, const KvTarget*) { delivered.push_back(*p); };
        ASSERT_EQ(Snmp().AsyncSend(KvPduKind::Get, ask, t, std::move(call)), 0);
        const auto end = std::chrono::steady_clock::now() + 5s;
        // The asynchronous call is only delivered from ProcessEvents, so the loop keeps pumping,
        // for up to 5 s, until the handler has copied the PDU out.
        while (delivered.empty() && std::chrono::steady_clock::now() < end) {
            Snmp().WaitForEvents(20);
            Snmp().ProcessEvents();
        }
        ASSERT_EQ(delivered.size(), 1u);
        check(delivered[0], opaque);

        // Each exchange asked once, for exactly the bindings sent.
        const std::vector<ReceivedPdu> log = agent.log();
        ASSERT_EQ(log.size(), 2u);
        for (const ReceivedPdu& p : log) {
            EXPECT_EQ(p.version, Version::V2c);
            EXPECT_EQ(p.community, "public");
            EXPECT_EQ(p.type, PduType::Get);
            ASSERT_EQ(p.varbinds.size(), ask.Vbs.size());
            for (size_t i = 0; i < ask.Vbs.size(); ++i) {
                EXPECT_EQ(formatOid(p.varbinds[i].oid), ask.Vbs[i].Oid);
                EXPECT_EQ(p.varbinds[i].value.type, ValueType::Null);
            }
        }
        agent.clearLog();
    }
}
