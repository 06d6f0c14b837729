// Our reader of v1/v2c answers against Net-SNMP's parser: a datagram our
// reader takes must be one Net-SNMP reads as a Response, with the same
// header and the same bindings, read alone or over the inputs before it.
// The first input byte picks the version.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvSNMPAnswer.h"
#include "kvsnmp/KvSNMPNetSnmpVbs.h"
#include "kvsnmp/KvSNMPSession.h"

// net-snmp-config.h must come first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <vector>

namespace {

// Net-SNMP's plain sessions, one per version, set up as the program sets up the library.
void* Session(int version) {
    static KvSnmp* manager = [] {
        int32_t status = 0;
        return new KvSnmp(status);
    }();
    (void)manager;
    static void* sessions[2] = {nullptr, nullptr};
    if (!sessions[version]) {
        netsnmp_session init;
        snmp_sess_init(&init);
        std::string peer = "udp:127.0.0.1:9";
        init.peername = peer.data();
        init.version = version == 0 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
        init.community = reinterpret_cast<u_char*>(const_cast<char*>("public"));
        init.community_len = 6;
        sessions[version] = snmp_sess_open(&init);
        if (!sessions[version]) fuzz::Fail("no session for the reference parser", "");
    }
    return sessions[version];
}

std::string Show(const KvAnswer& a) {
    std::string s = "v" + std::to_string(a.Version) + " id " + std::to_string(a.RequestId) + " status " +
                    std::to_string(a.ErrorStatus) + "/" + std::to_string(a.ErrorIndex);
    for (const KvVb& vb : a.Vbs)
        s += "\n  " + vb.Oid + " type " + std::to_string(vb.Type) + " number " + std::to_string(vb.Number) +
             " octets " + fuzz::Show(vb.Octets) + " oid " + vb.ObjectId;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int version = in.Byte() & 1;
    const std::string datagram = in.Remaining();
    KvAnswer ours;
    // The program reads every answer over the one before; what the reader
    // keeps from earlier inputs must not change what this one reads as.
    static KvAnswer kept;
    const bool keptTaken = KvReadAnswer(datagram, version, kept);
    if (!KvReadAnswer(datagram, version, ours)) {
        if (keptTaken)
            fuzz::Fail("read over an earlier answer, a datagram is taken that alone is not",
                       fuzz::Show(datagram));
        return 0;
    }
    if (!keptTaken)
        fuzz::Fail("read over an earlier answer, a datagram is refused that alone is taken",
                   fuzz::Show(datagram));
    if (Show(kept) != Show(ours))
        fuzz::Fail("read over an earlier answer, a datagram reads otherwise",
                   fuzz::Show(datagram) + "\nover: " + Show(kept) + "\nalone: " + Show(ours));

    void* handle = Session(version);
    std::vector<u_char> buf(datagram.begin(), datagram.end());
    netsnmp_pdu* pdu = snmp_pdu_create(0);
    const bool read = snmp_parse(static_cast<session_list*>(handle), snmp_sess_session(handle), pdu,
                                 buf.data(), buf.size()) == 0 &&
                      pdu->command == SNMP_MSG_RESPONSE;
    KvAnswer theirs;
    if (read) {
        theirs.Version = static_cast<int32_t>(pdu->version);
        theirs.RequestId = static_cast<int32_t>(pdu->reqid);
        theirs.ErrorStatus = static_cast<int32_t>(pdu->errstat);
        theirs.ErrorIndex = static_cast<int32_t>(pdu->errindex);
        KvNetSnmpToVbs(pdu, theirs.Vbs);
    }
    snmp_free_pdu(pdu);
    if (!read) fuzz::Fail("an answer our reader took is not one Net-SNMP reads", fuzz::Show(datagram));
    if (Show(ours) != Show(theirs))
        fuzz::Fail("an answer reads otherwise than Net-SNMP reads it",
                   fuzz::Show(datagram) + "\nours: " + Show(ours) + "\nNet-SNMP: " + Show(theirs));
    return 0;
}
