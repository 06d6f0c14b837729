# IGMP and MLD snooping (static groups, multicast VLANs, router ports,
# learned groups and forwarding, data-driven groups), the IGMP and MLD
# proxies, and the 802.1Q multicast forwarding tables.
#
# Port lists are 96-octet bitmaps: port p of unit u is bit (u - 1) * 64 + p - 1,
# the most significant bit of the first octet first. Group addresses in an
# instance are their octets, one sub-identifier each (four for IPv4, sixteen
# for IPv6).
IPADDR = "64"


def snp_ports(*ports):
    bits = bytearray(96)
    for unit, port in ports:
        index = (unit - 1) * 64 + port - 1
        bits[index // 8] |= 0x80 >> (index % 8)
    return bits.hex().upper()


def snp_v4(text):
    return text


def snp_v6(hex32):
    return ".".join(str(int(hex32[i:i + 2], 16)) for i in range(0, 32, 2))


V6_GROUP = "FF05000000000000000000000000000A"
V6_GROUP2 = "FF0E0000000000000000000000000101"
V6_SOURCE = "20010DB8000000000000000000000001"
V6_ANY = "0" * 32
NO_PORTS = snp_ports()

SNOOP = "1.3.6.1.4.1.171.12.73"

# ---- static groups: member ports, row status (1 active)
put(SNOOP + ".3.1.2.1.2.1." + snp_v4("239.1.1.1"), HEX, snp_ports((1, 1), (1, 2), (1, 3)), writable=True)
put(SNOOP + ".3.1.2.1.100.1." + snp_v4("239.1.1.1"), INT, 1, writable=True)
put(SNOOP + ".3.2.2.1.2.1." + snp_v6(V6_GROUP), HEX, snp_ports((1, 5), (2, 7)), writable=True)
put(SNOOP + ".3.2.2.1.100.1." + snp_v6(V6_GROUP), INT, 1, writable=True)

# ---- multicast VLANs: name, source, member, tagged member and untagged
# source ports, state, replace address type and address, remap priority,
# replace priority, profile IDs, row status
MVLAN = "1.3.6.1.4.1.171.12.64.3"
for entry, vid, name, atype, addr_tag, addr in (
        (".1.1", 100, "mvlan-igmp", 1, STR, "10.90.90.1"),
        (".4.1", 200, "mvlan-mld", 2, HEX, V6_SOURCE)):
    columns = {2: (STR, name), 3: (HEX, snp_ports((1, 25))), 4: (HEX, snp_ports((1, 10), (1, 11), (2, 20))),
               5: (HEX, snp_ports((1, 12))), 6: (HEX, NO_PORTS), 7: (INT, 1), 8: (INT, atype),
               9: (addr_tag, addr), 10: (INT, 3), 11: (INT, 1), 12: (STR, "1"), 13: (INT, 1)}
    for column, (tag, value) in columns.items():
        put("%s%s.%d.%d" % (MVLAN, entry, column, vid), tag, value, writable=True)

# ---- router ports of VLANs 1 and 10: static, dynamic, forbidden
for proto in (1, 2):
    for vid, static, dynamic, forbidden in ((1, snp_ports((1, 24)), snp_ports((1, 23)), NO_PORTS),
                                            (10, snp_ports((2, 1), (2, 2)), NO_PORTS, snp_ports((3, 4)))):
        put("%s.3.%d.4.1.5.%d" % (SNOOP, proto, vid), HEX, static, writable=True)
        put("%s.3.%d.4.1.10.%d" % (SNOOP, proto, vid), HEX, dynamic)
        put("%s.3.%d.4.1.15.%d" % (SNOOP, proto, vid), HEX, forbidden, writable=True)

# ---- learned groups (include, exclude, router ports, up time, expiry) and
# forwarding entries (member ports), per VLAN, source and group
for proto, key in ((1, "1.10.1.1.1.239.2.2.2"), (2, "1.%s.%s" % (snp_v6(V6_SOURCE), snp_v6(V6_GROUP2)))):
    group = "%s.2.%d.2.1" % (SNOOP, proto)
    put("%s.3.%s" % (group, key), HEX, snp_ports((1, 4), (1, 6)))
    put("%s.4.%s" % (group, key), HEX, NO_PORTS)
    put("%s.5.%s" % (group, key), HEX, snp_ports((1, 24)))
    put("%s.6.%s" % (group, key), INT, 320)
    put("%s.7.%s" % (group, key), INT, 240)
    put("%s.2.%d.1.1.4.%s" % (SNOOP, proto, key), HEX, snp_ports((1, 4), (1, 6), (1, 24)))

# ---- data-driven learned groups: router ports, up time, expiry, clear (1 other)
for proto, key in ((1, "1.239.3.3.3"), (2, "1." + snp_v6(V6_GROUP2))):
    entry = "%s.3.%d.3.1" % (SNOOP, proto)
    put("%s.2.%s" % (entry, key), HEX, snp_ports((1, 24)))
    put("%s.3.%s" % (entry, key), INT, 45)
    put("%s.4.%s" % (entry, key), INT, 215)
    put("%s.100.%s" % (entry, key), INT, 1, writable=True)

# ---- proxies: upstream interface 1 (VLAN, dynamic and static router ports,
# unsolicited report interval, source address) and one joined group each
PROXY = "1.3.6.1.4.1.171.12.80"
for proto, source_tag, source in ((1, IPADDR, "10.90.90.90"), (2, HEX, V6_SOURCE)):
    entry = "%s.3.%d.1.1" % (PROXY, proto)
    put(entry + ".2.1", INT, 1, writable=True)
    put(entry + ".3.1", HEX, snp_ports((1, 26)))
    put(entry + ".4.1", HEX, snp_ports((1, 25)), writable=True)
    put(entry + ".5.1", INT, 10, writable=True)
    put(entry + ".6.1", source_tag, source, writable=True)
for proto, key in ((1, "239.5.5.5.0.0.0.0.1"), (2, "%s.%s.1" % (snp_v6(V6_GROUP2), snp_v6(V6_ANY)))):
    entry = "%s.2.%d.1.1" % (PROXY, proto)
    put("%s.4.%s" % (entry, key), HEX, snp_ports((1, 1), (1, 2), (1, 3)))
    put("%s.5.%s" % (entry, key), INT, 1)

# ---- 802.1Q unregistered multicast forwarding of VLANs 1, 10 and 20: all,
# static and forbidden ports
UNREGISTERED = "1.3.6.1.2.1.17.7.1.2.4.1"
for vid, static, forbidden in ((1, snp_ports((1, 1)), NO_PORTS), (10, snp_ports((2, 1), (2, 2)), NO_PORTS),
                               (20, NO_PORTS, snp_ports((3, 5)))):
    put("%s.1.%d" % (UNREGISTERED, vid), HEX, static)
    put("%s.2.%d" % (UNREGISTERED, vid), HEX, static, writable=True)
    put("%s.3.%d" % (UNREGISTERED, vid), HEX, forbidden, writable=True)

# ---- 802.1Q multicast group destinations: egress and GMRP-learnt ports per
# VLAN and group MAC
TP_GROUP = "1.3.6.1.2.1.17.7.1.2.3.1"
for vid, mac, egress in ((1, "1.0.94.1.1.1", snp_ports((1, 1), (1, 2))), (10, "1.0.94.2.2.2", snp_ports((2, 3)))):
    put("%s.2.%d.%s" % (TP_GROUP, vid, mac), HEX, egress)
    put("%s.3.%d.%s" % (TP_GROUP, vid, mac), HEX, NO_PORTS)
