# CPU filter rules: two per table (Ethernet, IPv4, IPv6, packet content),
# indexed by profile ID and access ID, with ports on units 1 and 2. Writable
# columns keep what a SET gives them; the simulated switch creates no rows.
IPADDR = "64"
CPU_RULE = "1.3.6.1.4.1.171.12.9.5"


def cpu_ports(*ports):
    data = bytearray(96)
    for unit, port in ports:
        bit = (unit - 1) * 64 + port - 1
        data[bit // 8] |= 0x80 >> (bit % 8)
    return data.hex().upper()


def cpu_rule(entry, profile, access, columns):
    for column, (tag, value) in columns.items():
        put("%s.%d.%d.%d" % (entry, column, profile, access), tag, value, writable=True)


# Ethernet: VLAN name, source and destination MAC, 802.1p, Ethernet type,
# action (1 deny, 2 permit), row status, ports, VLAN ID.
for profile, access, vlan, src, ethtype, action, ports, vid in (
        (1, 1, "default", "001122334455", "0806", 1, cpu_ports((1, 1), (2, 3)), 1),
        (2, 5, "office", "00AABBCCDDEE", "0800", 2, cpu_ports((1, 2), (2, 4)), 10)):
    cpu_rule(CPU_RULE + ".1.1", profile, access, {
        3: (STR, vlan), 4: (HEX, src), 5: (HEX, "FFFFFFFFFFFF"), 6: (INT, 3), 7: (HEX, ethtype),
        8: (INT, action), 9: (INT, 1), 10: (HEX, ports), 11: (INT, vid)})

# IPv4: a TCP rule to port 80 and an ICMP echo rule. Protocol (column 7)
# comes from the profile and is read-only.
for profile, access, proto, dport, icmp_type, action, ports in (
        (1, 1, 4, 80, 0, 2, cpu_ports((1, 1), (2, 1))),
        (3, 2, 2, 0, 8, 1, cpu_ports((1, 5), (2, 6)))):
    cpu_rule(CPU_RULE + ".2.1", profile, access, {
        3: (STR, "default"), 4: (IPADDR, "10.0.0.%d" % access), 5: (IPADDR, "192.168.1.1"), 6: (INT, 0),
        8: (INT, icmp_type), 9: (INT, 0), 10: (INT, 0), 11: (INT, dport), 12: (INT, 0), 13: (INT, 0),
        14: (HEX, "00000000"), 15: (INT, action), 16: (INT, 1), 17: (HEX, ports), 18: (INT, 1)})
    put("%s.2.1.7.%d.%d" % (CPU_RULE, profile, access), INT, proto)

# IPv6: class, flow label, source and destination address.
for profile, access, cls, flow, action, ports in (
        (1, 1, 0, "000ABCDE", 2, cpu_ports((1, 1))),
        (4, 7, 46, "00000001", 1, cpu_ports((2, 2), (2, 3)))):
    cpu_rule(CPU_RULE + ".4.1", profile, access, {
        3: (INT, cls), 4: (HEX, flow), 5: (HEX, "20010DB8000000000000000000000001"),
        6: (HEX, "FE800000000000000000000000000001"), 7: (INT, action), 8: (INT, 1), 9: (HEX, ports)})

# Packet content: payload windows 1 and 3 of the first rule, window 5 of the second.
ZERO16 = "00" * 16
for profile, access, payloads, action, ports in (
        (1, 1, {1: "00112233445566778899AABBCCDDEEFF", 3: "FFFF0000FFFF0000FFFF0000FFFF0000"}, 2,
         cpu_ports((1, 4), (2, 8))),
        (5, 9, {5: "0123456789ABCDEF0123456789ABCDEF"}, 1, cpu_ports((1, 10)))):
    columns = {2 + k: (HEX, payloads.get(k, ZERO16)) for k in range(1, 6)}
    columns.update({8: (INT, action), 9: (INT, 1), 10: (HEX, ports)})
    cpu_rule(CPU_RULE + ".3.1", profile, access, columns)
