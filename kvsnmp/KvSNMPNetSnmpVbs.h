#pragma once
// The bindings of a PDU that Net-SNMP decoded, in our form.
#include "kvsnmp/KvSNMPPdu.h"

#include <vector>

struct snmp_pdu;

void KvNetSnmpToVbs(const snmp_pdu* pdu, std::vector<KvVb>& out);
