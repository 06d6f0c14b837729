# Access rules: three per table, ingress and egress (Ethernet, IPv4), in the
# profiles of acl.py. Ingress rules apply to ports on units 1 and 2, one of
# them VLAN-based; the egress rules take one place kind each (port, port
# group, VLAN-based VID). Every column keeps what a SET gives it (MAC
# addresses, port lists and IP addresses too); the simulated switch creates no
# rows.
IPV4 = "64"

ACL_RULE = "1.3.6.1.4.1.171.12.9.3"
EGRESS_RULE = "1.3.6.1.4.1.171.12.89.3"


def rule_row(entry, pid, aid, columns):
    for column, (tag, value) in columns.items():
        put("%s.%d.%d.%d" % (entry, column, pid, aid), tag, value, writable=True)


def port_list(*indexes):
    octets = bytearray(96)
    for n in indexes:
        octets[n // 8] |= 0x80 >> (n % 8)
    return octets.hex()


ALL_PORTS = "ff" * 96
# (unit, port) -> flat index
def port(unit, number):
    return (unit - 1) * 64 + number - 1


# Ethernet: permit on port 1 of unit 1 and port 3 of unit 2, deny by source
# MAC on unit 2, and a VLAN-based mirror rule.
for pid, aid, action, ports, vlan_based, src in (
        (1, 1, 2, port_list(port(1, 1), port(2, 3)), 0, "001122334455"),
        (1, 2, 1, port_list(port(2, 1), port(2, 2)), 0, "00aabbccddee"),
        (2, 1, 3, ALL_PORTS, 10, "000000000000")):
    rule_row(ACL_RULE + ".1.1", pid, aid, {
        3: (STR, "default" if aid == 1 else ""), 4: (HEX, src), 5: (HEX, "000000000000"), 6: (INT, 0),
        7: (HEX, "0800"), 8: (INT, 2), 9: (INT, 0), 10: (INT, 2), 11: (INT, 2), 12: (INT, 0),
        13: (INT, action), 14: (HEX, ports), 15: (INT, 1), 16: (INT, 2), 18: (INT, 2), 19: (INT, 0),
        20: (INT, vlan_based), 21: (INT, 1), 22: (HEX, "0fff"), 23: (HEX, "ffffffffffff"),
        24: (HEX, "000000000000"), 25: (INT, 1 if action == 3 else 0)})

# IPv4: a TCP permit to port 80, an ICMP deny, and a VLAN-based UDP rule.
for pid, aid, proto, action, ports, vlan_based in (
        (1, 1, 4, 2, port_list(port(1, 1)), 0),
        (1, 2, 2, 1, port_list(port(1, 5), port(2, 7)), 0),
        (2, 1, 5, 2, ALL_PORTS, 20)):
    rule_row(ACL_RULE + ".2.1", pid, aid, {
        3: (STR, ""), 4: (IPV4, "10.0.0.1"), 5: (IPV4, "10.1.0.0"), 6: (INT, 0), 7: (INT, proto),
        8: (INT, 8 if proto == 2 else 0), 9: (INT, 0), 10: (INT, 0), 11: (INT, 80 if proto == 4 else 53),
        12: (INT, 0), 13: (INT, 0), 14: (HEX, "00000000"), 15: (INT, 2), 16: (INT, 0), 17: (INT, 2),
        18: (INT, 2), 19: (INT, 0), 20: (INT, action), 21: (HEX, ports), 22: (INT, 1), 23: (INT, 2),
        26: (INT, 2), 27: (INT, 0), 28: (INT, vlan_based), 29: (INT, 1), 30: (HEX, "0fff"),
        31: (IPV4, "255.255.255.0"), 32: (IPV4, "255.255.0.0"), 33: (HEX, "ffff"), 34: (HEX, "ffff"),
        36: (INT, 0)})

# Egress Ethernet: one rule on port 5, one on port group 2, one VLAN-based.
for pid, aid, vlan_based, single, group, action in ((1, 1, 0, 5, 0, 2), (1, 2, 0, 0, 2, 1), (2, 1, 30, 0, 0, 2)):
    rule_row(EGRESS_RULE + ".1.1", pid, aid, {
        3: (INT, 1), 4: (INT, 1), 5: (HEX, "0fff"), 6: (HEX, "001122334455"), 7: (HEX, "ffffffffffff"),
        8: (HEX, "000000000000"), 9: (HEX, "000000000000"), 10: (INT, 0), 11: (HEX, "0800"),
        12: (INT, vlan_based), 13: (INT, single), 14: (INT, group), 15: (INT, action), 16: (INT, 2),
        17: (INT, 0), 18: (INT, 2), 19: (INT, 0), 20: (STR, "office" if aid == 1 else "")})

# Egress IPv4: the same three places.
for pid, aid, vlan_based, single, group, proto in ((1, 1, 0, 7, 0, 4), (1, 2, 0, 0, 3, 5), (2, 1, 40, 0, 0, 2)):
    rule_row(EGRESS_RULE + ".2.1", pid, aid, {
        3: (INT, 1), 4: (INT, 1), 5: (HEX, "0fff"), 6: (IPV4, "10.0.0.2"), 7: (IPV4, "255.255.255.0"),
        8: (IPV4, "10.2.0.0"), 9: (IPV4, "255.255.0.0"), 10: (INT, 0), 11: (INT, proto), 12: (INT, 0),
        13: (INT, 0), 14: (INT, 0), 15: (HEX, "ffff"), 16: (INT, 443 if proto == 4 else 0), 17: (HEX, "ffff"),
        18: (INT, 0), 19: (INT, 0), 20: (HEX, "00000000"), 21: (HEX, "00000000"), 22: (INT, vlan_based),
        23: (INT, single), 24: (INT, group), 25: (INT, 2), 26: (INT, 2), 27: (INT, 0), 28: (INT, 2),
        29: (INT, 0), 30: (STR, "")})
