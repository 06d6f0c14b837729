# IPv6 and packet content rules, ACL counters, egress port groups and one row
# of each IP-MAC-port-binding list.
COUNTER64 = "70"

ACL_RULE = "1.3.6.1.4.1.171.12.9.3"
ACL_MASK = "1.3.6.1.4.1.171.12.9.2"
EGRESS_RULE = "1.3.6.1.4.1.171.12.89.3"
ALL_PORTS = "ff" * 96
NO_PORTS = "00" * 96


def ports(*flat):
    octets = bytearray(96)
    for p in flat:
        octets[p // 8] |= 0x80 >> (p % 8)
    return octets.hex()


def rule_row(entry, index, columns):
    # The windows write octet strings too (addresses, flow labels, contents,
    # port lists); counters and IP addresses are only read.
    for column, (tag, value) in columns.items():
        put("%s.%d.%s" % (entry, column, index), tag, value, writable=tag in (INT, STR, HEX))


ZERO6 = "00" * 16
HOST6 = "20010db8000000000000000000000001"
MASK6 = "ffffffffffffffff0000000000000000"

# IPv6 ingress rules: a UDP rule on ports 1-2 of unit 1, a VLAN-based one.
for access, vlan, port_list, proto in ((1, 0, ports(0, 1), 3), (2, 100, ALL_PORTS, 1)):
    rule_row(ACL_RULE + ".4.1", "1.%d" % access, {
        3: (INT, 0), 4: (HEX, "00000000"), 5: (HEX, HOST6 if access == 1 else ZERO6), 6: (HEX, ZERO6),
        7: (INT, 2), 8: (INT, 0), 9: (INT, 2), 10: (INT, 2), 11: (HEX, port_list), 12: (INT, 1), 13: (INT, 2),
        15: (INT, 2), 16: (INT, 0), 17: (INT, 2), 18: (INT, 0), 19: (INT, vlan), 20: (INT, proto),
        21: (INT, 53 if proto == 3 else 0), 22: (INT, 0), 23: (HEX, MASK6), 24: (HEX, ZERO6),
        25: (HEX, "ffff"), 26: (HEX, "0000"), 27: (INT, 0), 28: (INT, 0), 29: (INT, 0)})

# IPv6 egress rules: one on port 7, one on port group 1.
for access, port, group in ((1, 7, 0), (2, 0, 1)):
    rule_row(EGRESS_RULE + ".3.1", "1.%d" % access, {
        3: (INT, 1), 4: (INT, 0), 5: (HEX, HOST6), 6: (HEX, MASK6), 7: (HEX, ZERO6), 8: (HEX, ZERO6),
        9: (INT, 1), 10: (INT, 0), 11: (INT, 0), 12: (INT, 0), 13: (HEX, "0000"), 14: (INT, 0),
        15: (HEX, "0000"), 16: (INT, 0), 17: (INT, port), 18: (INT, group), 19: (INT, 2), 20: (INT, 2),
        21: (INT, 0), 22: (INT, 2), 23: (INT, 0), 24: (STR, "")})

# Packet content rules: an IPv4 ethertype match on port 3, a VLAN-based one.
for access, vlan, port_list in ((1, 0, ports(2)), (2, 200, ALL_PORTS)):
    rule_row(ACL_RULE + ".7.1", "1.%d" % access, {
        3: (INT, 2), 4: (HEX, "0800abcd"), 5: (INT, 0), 6: (HEX, "00000000"), 7: (INT, 0),
        8: (HEX, "00000000"), 9: (INT, 0), 10: (HEX, "00000000"), 11: (INT, 2), 12: (INT, 0), 13: (INT, 2),
        14: (INT, 2), 15: (INT, 0), 16: (INT, 2), 17: (HEX, port_list), 18: (INT, 1), 19: (INT, 2),
        21: (INT, 2), 22: (INT, 0), 23: (INT, vlan), 24: (INT, 0)})

# Counters, ingress and egress: one above 2^53, one at 2^64-1.
for entry in (ACL_RULE + ".8.1", EGRESS_RULE + ".4.1"):
    for index, state, total, green in (("1.1", 1, 9007199254740993, 18446744073709551615), ("2.3", 2, 0, 0)):
        rule_row(entry, index, {3: (INT, state), 4: (COUNTER64, total), 5: (COUNTER64, green),
                                6: (COUNTER64, 12), 7: (COUNTER64, 0)})

# Egress port groups.
for gid, name, port_list in ((1, "uplinks", ports(24, 25)), (2, "servers", ports(0, 1, 2, 3))):
    rule_row("1.3.6.1.4.1.171.12.88.1.1.1", str(gid), {2: (INT, 1), 3: (STR, name), 4: (HEX, port_list)})

# IP-MAC-port binding: Ethernet and IP masks, Ethernet and IP rules.
rule_row(ACL_MASK + ".6.1", "13", {2: (INT, 1)})
rule_row(ACL_MASK + ".7.1", "14", {2: (HEX, "ffffffffffff"), 3: ("64", "255.255.255.255")})
rule_row(ACL_RULE + ".5.1", "13.1", {3: (STR, "ipmac"), 4: (INT, 2), 5: (HEX, ports(4))})
rule_row(ACL_RULE + ".6.1", "14.1", {3: (HEX, "001122334455"), 4: ("64", "10.0.0.5"), 5: (INT, 2),
                                     6: (HEX, ports(4))})
