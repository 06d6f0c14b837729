# What the Layer 3 and Network Application menu windows read: a router with
# two IP interfaces (System 10.90.90.90/8 on VLAN 1, ip10 192.168.10.1/24 on
# VLAN 10) in OSPF area 0 and RIP, a VRRP group on ip10, IGMPv3 and MLD
# queriers, PIM-SM rendezvous points, a DNS resolver and relay, DHCP relay
# to 10.90.90.1 and a DHCP server pool for the office.
IPADDR, COUNTER, GAUGE = "64", "65", "66"
L3 = "1.3.6.1.4.1.171.11.118.5.3"


def text_key(s):
    return "%d.%s" % (len(s), ".".join(str(ord(c)) for c in s))


def row(entry, instance, cells):
    """cells: (column, tag, value, writable)"""
    for column, tag, value, writable in cells:
        put("%s.%d.%s" % (entry, column, instance), tag, value, writable=writable)


# ---- RIP: timers, RIP2 counters, one RIP interface per IP interface
put(L3 + ".17.1.0", INT, 30, writable=True)
put(L3 + ".17.2.0", INT, 180, writable=True)
put(L3 + ".17.3.0", INT, 120, writable=True)
RIP2 = "1.3.6.1.2.1.23"
put(RIP2 + ".1.1.0", COUNTER, 14)
put(RIP2 + ".1.2.0", COUNTER, 3)
for ip, sent in (("10.90.90.90", 120), ("192.168.10.1", 118)):
    row(RIP2 + ".2.1", ip, [(1, IPADDR, ip, False), (2, COUNTER, 0, False), (3, COUNTER, 0, False),
                            (4, COUNTER, sent, False), (5, INT, 1, False)])
    row(RIP2 + ".3.1", ip, [(1, IPADDR, ip, False), (2, HEX, "0000", True), (3, INT, 1, True),
                            (4, STR, "", True), (5, INT, 4, True), (6, INT, 3, True), (7, INT, 1, False),
                            (8, INT, 1, True), (9, IPADDR, ip, False)])
row(RIP2 + ".4.1", "192.168.10.2.0.0", [(1, IPADDR, "192.168.10.2", False), (2, STR, "", False),
                                         (3, TICKS, 8630000, False), (4, INT, 2, False), (5, COUNTER, 0, False),
                                         (6, COUNTER, 0, False)])

# ---- OSPF: global settings, backbone area, interfaces, one neighbour
OSPF = "1.3.6.1.2.1.14"
for n, tag, value, writable in ((1, IPADDR, "10.90.90.90", True), (2, INT, 1, True), (3, INT, 2, False),
                                (4, INT, 2, False), (5, INT, 2, False), (6, GAUGE, 0, False), (7, INT, 0, False),
                                (8, INT, 2, False), (9, COUNTER, 12, False), (10, COUNTER, 31, False),
                                (11, INT, -1, False), (12, INT, 0, False), (13, INT, 0, False),
                                (14, INT, 2, False)):
    put("%s.1.%d.0" % (OSPF, n), tag, value, writable=writable)
row(L3 + ".10.1", "0.0.0.0", [(1, IPADDR, "0.0.0.0", False), (2, INT, 1, True), (3, INT, 1, True),
                              (4, INT, 1, True), (5, INT, 1, True), (6, INT, 1, True)])
for ip, state, dr, bdr in (("10.90.90.90", 7, "10.90.90.90", "0.0.0.0"),
                           ("192.168.10.1", 6, "192.168.10.2", "192.168.10.1")):
    row(L3 + ".8.1", ip + ".0", [(3, IPADDR, "0.0.0.0", True), (4, INT, 1, False), (5, INT, 1, True),
                                  (6, INT, 1, True), (7, INT, 1, False), (8, INT, 5, False), (9, INT, 10, True),
                                  (10, INT, 40, True), (11, INT, 120, False), (12, INT, state, False),
                                  (13, IPADDR, dr, False), (14, IPADDR, bdr, False), (15, COUNTER, 4, False),
                                  (16, INT, 2, False), (17, INT, 2, False), (18, INT, 0, True),
                                  (19, STR, "", True), (20, INT, 0, True), (21, INT, 2, True),
                                  (23, INT, 1, True)])
row(OSPF + ".10.1", "192.168.10.2.0", [(1, IPADDR, "192.168.10.2", False), (2, INT, 0, False),
                                       (3, IPADDR, "192.168.10.2", False), (4, INT, 0, False),
                                       (5, INT, 1, False), (6, INT, 8, False), (7, COUNTER, 6, False),
                                       (8, GAUGE, 0, False), (9, INT, 1, False), (10, INT, 2, False),
                                       (11, INT, 2, False)])

# ---- CIDR routes: the connected networks and the default route
CIDR = "1.3.6.1.2.1.4.24"
put(CIDR + ".6.0", GAUGE, 3)
put(CIDR + ".8.0", GAUGE, 0)
for dest, length, hop, ifindex, kind, proto in (("0.0.0.0", 0, "10.90.90.254", 1, 4, 3),
                                                ("10.0.0.0", 8, "0.0.0.0", 1, 3, 2),
                                                ("192.168.10.0", 24, "0.0.0.0", 2, 3, 2)):
    i = "1.4.%s.%d.0.1.4.%s" % (dest, length, hop)
    row(CIDR + ".7.1", i, [(7, INT, ifindex, False), (8, INT, kind, False), (9, INT, proto, False),
                           (12, INT, 1, False), (17, INT, 1, False)])

# ---- VRRP: group 1 on ip10, master
put("1.3.6.1.2.1.68.1.1.0", INT, 2)
put("1.3.6.1.2.1.68.1.2.0", INT, 1, writable=True)
row(L3 + ".14.1.1", "2.1", [(3, HEX, "00005E000101", False), (4, INT, 3, False), (5, INT, 1, True),
                            (6, INT, 100, True), (7, IPADDR, "192.168.10.1", False),
                            (8, IPADDR, "0.0.0.0", True), (9, INT, 1, True), (10, INT, 1, True), (11, STR, "", True),
                            (12, INT, 1, True), (13, INT, 1, True), (14, TICKS, 8600000, False),
                            (15, IPADDR, "192.168.10.254", True), (16, INT, 1, True)])

# the standard VRRP tables of the same group: its address and its counters
put("1.3.6.1.2.1.68.1.4.1.2.2.1.192.168.10.254", INT, 1, writable=True)
for n, count in ((1, 1), (2, 0), (3, 0), (4, 0), (5, 0), (6, 0), (7, 0), (8, 0), (9, 0), (10, 0), (11, 0), (12, 0)):
    put("1.3.6.1.2.1.68.2.4.1.%d.2.1" % n, COUNTER, count)

# ---- IGMPv3 and MLD queriers on both interfaces; "State" enabled
for ifindex, querier in ((1, "10.90.90.90"), (2, "192.168.10.1")):
    row("1.3.6.1.4.1.171.12.18.1.4.1", "%d.1" % ifindex,
        [(3, IPADDR, querier, False), (4, GAUGE, 125, True), (5, INT, 1, True), (6, GAUGE, 3, True),
         (7, GAUGE, 100, True), (9, TICKS, 0, False), (14, GAUGE, 2, True), (15, GAUGE, 10, True)])
    row("1.3.6.1.2.1.185.1.2.1", "%d.2" % ifindex,
        [(3, HEX, "FE80000000000000021122FFFE3344%02X" % (0x54 + ifindex), False), (4, GAUGE, 125, True),
         (5, INT, 1, True), (6, GAUGE, 2, True), (7, GAUGE, 10000, True), (8, TICKS, 8600000, False),
         (9, TICKS, 0, False), (10, COUNTER, 0, False), (11, COUNTER, 4, False), (13, GAUGE, 2, False),
         (14, GAUGE, 2, True), (15, GAUGE, 1000, True), (16, GAUGE, 2, False), (17, GAUGE, 2, False),
         (18, GAUGE, 31, False)])

# ---- PIM-SM: candidate RP on ip10 for 224.0.0.0/4, a static RP for 239/8
PIM = "1.3.6.1.4.1.171.12.52.3"
row(PIM + ".2.4.1", "224.0.0.0.240.0.0.0", [(3, STR, "ip10", True), (4, INT, 1, True)])
row(PIM + ".6.1", "239.0.0.0.255.0.0.0.192.168.10.1", [(4, INT, 1, True)])

# ---- DNS relay and resolver: two name servers, one static host
put(L3 + ".3.3.1.0", INT, 2, writable=True)
put(L3 + ".3.3.2.0", IPADDR, "10.90.90.1", writable=True)
put(L3 + ".3.3.3.0", IPADDR, "10.90.90.2", writable=True)
put(L3 + ".3.3.4.0", INT, 2, writable=True)
put(L3 + ".3.3.5.0", INT, 2, writable=True)
RESOLVER = "1.3.6.1.4.1.171.12.85.1"
put(RESOLVER + ".1.0", INT, 1, writable=True)
put(RESOLVER + ".2.0", INT, 3, writable=True)
for index, server, priority in ((1, "10.90.90.1", 1), (2, "10.90.90.2", 2)):
    row(RESOLVER + ".3.1.1", str(index), [(2, INT, 1, True), (3, IPADDR, server, True), (4, INT, priority, True)])
row(RESOLVER + ".4.1.1", "1", [(2, INT, 1, True), (3, STR, "tftp.office.lan", True),
                               (4, IPADDR, "192.168.10.5", True)])

# ---- DHCP relay: on, four hops, ip10 relays to 10.90.90.1
RELAY = "1.3.6.1.4.1.171.12.42"
put(RELAY + ".1.1.0", INT, 1, writable=True)
put(RELAY + ".1.2.0", INT, 4, writable=True)
put(RELAY + ".1.3.0", INT, 0, writable=True)
row(RELAY + ".3.1.1", "%s.10.90.90.1" % text_key("ip10"), [(3, INT, 1, True)])
row(RELAY + ".3.3.4.1", "%s.10.90.90.1" % text_key("MSFT 5.0"), [(3, INT, 1, True), (4, INT, 1, True)])
row(RELAY + ".3.4.4.1", "2.%s" % text_key("office-pc-17"), [(3, INT, 1, True), (4, IPADDR, "10.90.90.1", True),
                                                            (5, INT, 1, True)])
put("1.3.6.1.4.1.171.12.84.1.1.0", INT, 4, writable=True)
put("1.3.6.1.4.1.171.12.84.1.2.0", INT, 2, writable=True)

# ---- DHCP server: the office pool and one lease
SERVER = "1.3.6.1.4.1.171.12.38"
put(SERVER + ".1.1.0", INT, 1, writable=True)
put(SERVER + ".1.2.0", INT, 2, writable=True)
put(SERVER + ".1.3.0", INT, 500, writable=True)
put(SERVER + ".3.6.1.0", INT, 2, writable=True)
pool = text_key("office")
row(SERVER + ".3.2.1.1", pool, [(2, IPADDR, "192.168.10.0", True), (3, IPADDR, "255.255.255.0", True),
                                (4, STR, "office.lan", True), (5, INT, 1, True), (6, INT, 1, True),
                                (7, INT, 1, True), (8, INT, 0, True), (9, INT, 0, True), (10, STR, "", True),
                                (11, IPADDR, "0.0.0.0", True), (12, INT, 1, True)])
row(SERVER + ".3.4.1", "%s.192.168.10.20" % pool, [(3, HEX, "001122AABB17", False), (4, INT, 1, False),
                                                   (5, INT, 2, False), (6, INT, 86400, False), (7, INT, 1, True)])
