# What the Layer 2 and QoS menu windows read: forwarding entries, protocol,
# subnet, MAC-based and voice VLANs, LLDP settings and two neighbours, spanning
# tree ports, LACP, Q-in-Q, storm control, PoE ports, ERPS, PTP, QoS bandwidth
# and schedules, IGMP/MLD snooping VLANs and multicast filter profiles.
# Port numbers are the bridge's: unit u port p is (u - 1) * 64 + p.
GAUGE, COUNTER, IPADDR, COUNTER64 = "66", "65", "64", "70"
ENABLED, DISABLED, ACTIVE = 1, 2, 1
PORTS = [1, 2, 3, 4, 65, 66]
SERVER_MAC = "0001A2B3C4D5"
PHONE_MAC = "00E0BB1A2B3C"
AP_MAC = "0024A8100203"


def mac_index(mac):
    return ".".join(str(int(mac[i:i + 2], 16)) for i in range(0, 12, 2))


def ipv6_index(hex32):
    return ".".join(str(int(hex32[i:i + 2], 16)) for i in range(0, 32, 2))


# ---- 802.1Q bridge: version, max. VLAN id, max. supported and current VLANs, GVRP
Q = "1.3.6.1.2.1.17.7.1"
put(Q + ".1.1.0", INT, 1)
put(Q + ".1.2.0", INT, 4094)
put(Q + ".1.3.0", GAUGE, 4094)
put(Q + ".1.4.0", GAUGE, 3)
put(Q + ".1.5.0", INT, DISABLED, writable=True)
# filtering database of VLANs 1 and 10: dynamic count; learned addresses
for fdb, count in ((1, 2), (10, 1)):
    put("%s.2.1.1.2.%d" % (Q, fdb), COUNTER, count)
for fdb, mac, port in ((1, SERVER_MAC, 3), (1, AP_MAC, 65), (10, PHONE_MAC, 9)):
    put("%s.2.2.1.2.%d.%s" % (Q, fdb, mac_index(mac)), INT, port)
    put("%s.2.2.1.3.%d.%s" % (Q, fdb, mac_index(mac)), INT, 3)  # learned
# protocol VLAN ports: port, group -> VLAN
for port, group, vid in ((3, 1, 10), (4, 2, 20)):
    put("%s.5.2.1.2.%d.%d" % (Q, port, group), INT, vid, writable=True)
    put("%s.5.2.1.3.%d.%d" % (Q, port, group), INT, ACTIVE, writable=True)

# ---- transparent bridge: ports, discards, aging time; forwarding entries
put("1.3.6.1.2.1.17.1.2.0", INT, 28)
put("1.3.6.1.2.1.17.4.1.0", COUNTER, 0)
put("1.3.6.1.2.1.17.4.2.0", INT, 300, writable=True)
for mac, port in ((SERVER_MAC, 3), (AP_MAC, 65), (PHONE_MAC, 9)):
    put("1.3.6.1.2.1.17.4.3.1.1.%s" % mac_index(mac), HEX, mac)
    put("1.3.6.1.2.1.17.4.3.1.2.%s" % mac_index(mac), INT, port)
    put("1.3.6.1.2.1.17.4.3.1.3.%s" % mac_index(mac), INT, 3)

# ---- static FDB: VLAN, MAC -> VLAN name, type (permanent), port
STATIC_FDB = "1.3.6.1.4.1.171.12.70.1.1.1"
for vid, name, mac, port in ((1, "default", SERVER_MAC, 3), (10, "office", "00D0C9AA0001", 5)):
    at = "%d.%s" % (vid, mac_index(mac))
    put("%s.3.%s" % (STATIC_FDB, at), STR, name)
    put("%s.4.%s" % (STATIC_FDB, at), INT, 2, writable=True)
    put("%s.5.%s" % (STATIC_FDB, at), INT, port, writable=True)
    put("%s.6.%s" % (STATIC_FDB, at), INT, ACTIVE, writable=True)

# ---- subnet VLANs: IPv4 10.1.1.0/24 and 10.2.0.0/16; IPv6 2001:db8:10::/48
SUBNET = "1.3.6.1.4.1.171.12.75.3"
for net, mask, vid, prio in (("10.1.1.0", "255.255.255.0", 10, 3), ("10.2.0.0", "255.255.0.0", 20, 5)):
    at = "%s.%s" % (net, mask)
    put("%s.2.1.3.%s" % (SUBNET, at), INT, vid, writable=True)
    put("%s.2.1.4.%s" % (SUBNET, at), INT, prio, writable=True)
    put("%s.2.1.5.%s" % (SUBNET, at), INT, ACTIVE, writable=True)
v6 = "20010DB8001000000000000000000000"
put("%s.3.1.3.%s.48" % (SUBNET, ipv6_index(v6)), INT, 10, writable=True)
put("%s.3.1.4.%s.48" % (SUBNET, ipv6_index(v6)), INT, 2, writable=True)
put("%s.3.1.5.%s.48" % (SUBNET, ipv6_index(v6)), INT, ACTIVE, writable=True)

# ---- MAC-based VLAN: MAC, VLAN -> type (static), status
for mac, vid in ((PHONE_MAC, 20), (AP_MAC, 10)):
    put("1.3.6.1.4.1.171.12.56.3.2.1.3.%s.%d" % (mac_index(mac), vid), INT, 1)
    put("1.3.6.1.4.1.171.12.56.3.2.1.4.%s.%d" % (mac_index(mac), vid), INT, ACTIVE, writable=True)

# ---- voice VLAN: one phone on port 9; two OUIs; ports 9 to 12 automatic
VOICE = "1.3.6.1.4.1.171.12.74"
put("%s.2.3.1.3.9.%s" % (VOICE, mac_index(PHONE_MAC)), STR, "2026-12-14 08:15")
put("%s.2.3.1.4.9.%s" % (VOICE, mac_index(PHONE_MAC)), STR, "2026-12-14 21:40")
for oui, description in (("00E0BB000000", "3COM"), ("0003E3000000", "Cisco")):
    put("%s.3.1.1.2.%s" % (VOICE, mac_index(oui)), HEX, "FFFFFF000000", writable=True)
    put("%s.3.1.1.3.%s" % (VOICE, mac_index(oui)), STR, description, writable=True)
    put("%s.3.1.1.4.%s" % (VOICE, mac_index(oui)), INT, ACTIVE, writable=True)
for port in range(9, 13):
    put("%s.3.2.1.2.%d" % (VOICE, port), INT, ENABLED, writable=True)
    put("%s.3.2.1.3.%d" % (VOICE, port), INT, 1, writable=True)  # auto

# ---- LLDP: TX interval 30 s, hold 4, re-init 2 s, TX delay 2 s, notification 5 s
LLDP = "1.0.8802.1.1.2.1"
for i, value in enumerate((30, 4, 2, 2, 5), start=1):
    put("%s.1.%d.0" % (LLDP, i), INT, value, writable=True)
# statistics: last change, inserts, deletes, drops, ageouts
put(LLDP + ".2.1.0", TICKS, 8630000)
for i, value in ((2, 2), (3, 0), (4, 0), (5, 1)):
    put("%s.2.%d.0" % (LLDP, i), GAUGE, value)
for port in PORTS:
    put("%s.2.6.1.2.%d" % (LLDP, port), COUNTER, 2880 + port)
    put("%s.2.7.1.2.%d" % (LLDP, port), COUNTER, 0)
    put("%s.2.7.1.3.%d" % (LLDP, port), COUNTER, 0)
    put("%s.2.7.1.4.%d" % (LLDP, port), COUNTER, 2870 if port in (1, 65) else 0)
    put("%s.2.7.1.5.%d" % (LLDP, port), COUNTER, 0)
    put("%s.2.7.1.6.%d" % (LLDP, port), COUNTER, 0)
    put("%s.2.7.1.7.%d" % (LLDP, port), GAUGE, 0)
    # local port: subtype local(7), id, description
    put("%s.3.7.1.2.%d" % (LLDP, port), INT, 7)
    put("%s.3.7.1.3.%d" % (LLDP, port), STR, "%d/%d" % ((port - 1) // 64 + 1, (port - 1) % 64 + 1))
    put("%s.3.7.1.4.%d" % (LLDP, port), STR, "VQR-7480 Port %d on Unit %d" % ((port - 1) % 64 + 1,
                                                                            (port - 1) // 64 + 1))
    # 802.1: port VLAN id; 802.3: auto-negotiation and max. frame size
    put("%s.5.32962.1.2.1.1.1.%d" % (LLDP, port), INT, 1)
    put("%s.5.32962.1.1.1.1.1.%d" % (LLDP, port), INT, ENABLED, writable=True)
    put("%s.5.4623.1.2.1.1.1.%d" % (LLDP, port), INT, 1)
    put("%s.5.4623.1.2.1.1.2.%d" % (LLDP, port), INT, 1)
    put("%s.5.4623.1.2.1.1.3.%d" % (LLDP, port), HEX, "6C01")
    put("%s.5.4623.1.2.1.1.4.%d" % (LLDP, port), INT, 30)
    put("%s.5.4623.1.2.4.1.1.%d" % (LLDP, port), INT, 1536)
# local management address 10.90.90.90
put("%s.3.8.1.3.1.4.10.90.90.90" % LLDP, INT, 5)
put("%s.3.8.1.4.1.4.10.90.90.90" % LLDP, INT, 2)  # ifIndex
put("%s.3.8.1.5.1.4.10.90.90.90" % LLDP, INT, 5000)
put("%s.3.8.1.6.1.4.10.90.90.90" % LLDP, OID, "1.3.6.1.2.1.2.2.1.1.5000")
# two neighbours: on port 1 a core switch, on port 65 an IP phone (time mark, port, index)
neighbours = ((1, 1, "10.90.90.1", "core-sw-1"), (65, 2, "10.90.90.40", "phone-lobby"))
for port, index, address, name in neighbours:
    at = "0.%d.%d" % (port, index)
    put("%s.4.2.1.3.%s.1.4.%s" % (LLDP, at, address), INT, 2)
    put("%s.4.2.1.4.%s.1.4.%s" % (LLDP, at, address), INT, 5000 + index)
    put("%s.4.2.1.5.%s.1.4.%s" % (LLDP, at, address), OID, "1.3.6.1.2.1.2.2.1.1.%d" % (5000 + index))
    put("%s.5.32962.1.3.1.1.1.%s" % (LLDP, at), INT, 1 if index == 1 else 20)
    put("%s.5.32962.1.3.3.1.2.%s.%d" % (LLDP, at, 1 if index == 1 else 20), STR,
        "default" if index == 1 else "voice")
    put("%s.5.4623.1.3.1.1.1.%s" % (LLDP, at), INT, 1)
    put("%s.5.4623.1.3.1.1.2.%s" % (LLDP, at), INT, 1)
    put("%s.5.4623.1.3.1.1.3.%s" % (LLDP, at), HEX, "6C01")
    put("%s.5.4623.1.3.1.1.4.%s" % (LLDP, at), INT, 30)
    put("%s.5.4623.1.3.4.1.1.%s" % (LLDP, at), INT, 1522 if index == 2 else 9216)
# the phone's LLDP-MED data: capabilities, voice policy, inventory, PoE PD
phone = "0.65.2"
MED = LLDP + ".5.4795.1"
put("%s.3.1.1.1.%s" % (MED, phone), HEX, "3C00")
put("%s.3.1.1.2.%s" % (MED, phone), HEX, "1C00")
put("%s.3.1.1.3.%s" % (MED, phone), INT, 3)  # endpoint class III
put("%s.3.2.1.2.%s.1" % (MED, phone), INT, 20)
put("%s.3.2.1.3.%s.1" % (MED, phone), INT, 5)
put("%s.3.2.1.4.%s.1" % (MED, phone), INT, 46)
put("%s.3.2.1.5.%s.1" % (MED, phone), INT, 2)
put("%s.3.2.1.6.%s.1" % (MED, phone), INT, 1)
for column, text in enumerate(("1.2", "3.4.1", "5.1.0", "PH-3102A", "VoIP Phones Inc.", "PH-3102", "A1"),
                              start=1):
    put("%s.3.3.1.%d.%s" % (MED, column, phone), STR, text)
put("%s.3.5.1.1.%s" % (MED, phone), INT, 3)  # PD
put("%s.3.7.1.1.%s" % (MED, phone), GAUGE, 65)
put("%s.3.7.1.2.%s" % (MED, phone), INT, 2)
put("%s.3.7.1.3.%s" % (MED, phone), INT, 3)
# MED system settings: network connectivity device, fast start count 4, inventory
put(MED + ".1.1.0", INT, 4)
put(MED + ".1.3.0", GAUGE, 4, writable=True)
for i, text in enumerate(("A1", "1.00.010", "2.60.B015", "VQ7480281C0042", "VQR Networks", "VQR-7480-28TC", ""),
                         start=2):
    put("%s.2.%d.0" % (MED, i), STR, text)

# ---- spanning tree: MST configuration name and revision; port MSTP rows
put("1.3.6.1.4.1.171.12.15.2.1.0", STR, "campus-mst", writable=True)
put("1.3.6.1.4.1.171.12.15.2.2.0", INT, 1, writable=True)
MSTP_PORT = "1.3.6.1.4.1.171.12.15.2.5.1"
for port in PORTS:
    for instance in (0, 1):
        at = "%d.%d" % (port, instance)
        put("%s.3.%s" % (MSTP_PORT, at), HEX, "8000001122334455")
        put("%s.4.%s" % (MSTP_PORT, at), INT, 20000, writable=True)
        put("%s.5.%s" % (MSTP_PORT, at), INT, 128, writable=True)
        put("%s.6.%s" % (MSTP_PORT, at), INT, 5 if port in (1, 65) else 2)  # forwarding / disabled
        put("%s.7.%s" % (MSTP_PORT, at), INT, 4 if port == 1 else 5 if port == 65 else 1)

# ---- LACP ports: 2 to 4 and unit 2's 10 to 12 active, the rest passive
for port in (2, 3, 4, 65, 74, 75, 76):
    put("1.3.6.1.4.1.171.11.118.5.2.9.5.1.2.%d" % port, INT, 1 if port != 65 else 2, writable=True)

# ---- Q-in-Q: enabled, inner TPID 8100; ports 1 and 65 NNI (88A8), others UNI
put("1.3.6.1.4.1.171.12.57.1.1.0", INT, ENABLED, writable=True)
put("1.3.6.1.4.1.171.12.57.1.2.0", HEX, "8100", writable=True)
QINQ_PORT = "1.3.6.1.4.1.171.12.57.3.1.1"
for port in PORTS:
    nni = port in (1, 65)
    put("%s.2.%d" % (QINQ_PORT, port), INT, 1 if nni else 2, writable=True)
    put("%s.3.%d" % (QINQ_PORT, port), INT, DISABLED, writable=True)
    put("%s.4.%d" % (QINQ_PORT, port), HEX, "88A8" if nni else "8100", writable=True)
    put("%s.5.%d" % (QINQ_PORT, port), INT, DISABLED, writable=True)
    put("%s.6.%d" % (QINQ_PORT, port), INT, DISABLED, writable=True)
    put("%s.7.%d" % (QINQ_PORT, port), HEX, "0000", writable=True)
# customer VLANs 100 and 200 on port 3 carried in service VLAN 1000 (add)
for cvid in (100, 200):
    at = "3.%d" % cvid
    put("1.3.6.1.4.1.171.12.57.3.3.1.3.%s" % at, INT, 1000, writable=True)
    put("1.3.6.1.4.1.171.12.57.3.3.1.4.%s" % at, INT, 1, writable=True)
    put("1.3.6.1.4.1.171.12.57.3.3.1.5.%s" % at, INT, 0, writable=True)
    put("1.3.6.1.4.1.171.12.57.3.3.1.6.%s" % at, INT, ACTIVE, writable=True)

# ---- packet storm control: trap and log on, recover after 5 min; per port
put("1.3.6.1.4.1.171.12.25.1.2.0", INT, 2, writable=True)
put("1.3.6.1.4.1.171.12.25.1.3.0", INT, ENABLED, writable=True)
put("1.3.6.1.4.1.171.12.25.1.4.0", INT, 5, writable=True)
STORM = "1.3.6.1.4.1.171.12.25.3.1.1"
for port in PORTS:
    for column, value in ((2, 131072), (3, 2), (4, 1), (5, 1), (6, 2), (7, 0), (8, 5)):
        put("%s.%d.%d" % (STORM, column, port), INT, value, writable=True)
    put("%s.9.%d" % (STORM, port), INT, 2)

# ---- PoE ports of unit 1: 1 to 4 powered, priority, class limit
POE_PORT = "1.3.6.1.4.1.171.12.24.3.1.1"
POE_INFO = "1.3.6.1.4.1.171.12.24.4.1.1"
for port in range(1, 5):
    put("%s.2.%d" % (POE_PORT, port), INT, 2, writable=True)  # enable
    put("%s.3.%d" % (POE_PORT, port), INT, 1 if port == 1 else 3, writable=True)
    put("%s.4.%d" % (POE_PORT, port), INT, 5 if port == 4 else 4, writable=True)
    put("%s.5.%d" % (POE_PORT, port), INT, 15400, writable=True)
    put("%s.6.%d" % (POE_PORT, port), STR, "office-hours" if port == 4 else "", writable=True)
    put("%s.2.%d" % (POE_INFO, port), INT, 2 if port < 4 else 0)
    put("%s.3.%d" % (POE_INFO, port), INT, 4800 if port < 4 else 0)
    put("%s.4.%d" % (POE_INFO, port), INT, 53 if port < 4 else 0)
    put("%s.5.%d" % (POE_INFO, port), INT, 90 if port < 4 else 0)
    put("%s.6.%d" % (POE_INFO, port), STR, "Power On" if port < 4 else "Power Off")
    put("%s.7.%d" % (POE_INFO, port), INT, 1 if port < 4 else 2)

# ---- ERPS: on; ring in VLAN 4000 over ports 23 and 24, port 24 the RPL
put("1.3.6.1.4.1.171.12.78.1.1.0", INT, ENABLED, writable=True)
put("1.3.6.1.4.1.171.12.78.1.2.0", INT, DISABLED, writable=True)
put("1.3.6.1.4.1.171.12.78.1.3.0", INT, ENABLED, writable=True)
ERPS = "1.3.6.1.4.1.171.12.78.3.1.1"
for column, tag, value in ((2, INT, 23), (3, INT, 2), (4, INT, 24), (5, INT, 3), (6, INT, 3), (7, INT, ENABLED),
                           (8, STR, "4001"), (9, INT, 1), (10, INT, 0), (11, INT, 50), (12, INT, 5),
                           (13, INT, 2), (14, INT, ENABLED), (15, INT, 1), (24, INT, ENABLED), (100, INT, ACTIVE),
                           (25, INT, 23), (26, INT, 24), (27, INT, 3), (28, INT, 1)):
    put("%s.%d.4000" % (ERPS, column), tag, value, writable=column not in (3, 5, 13, 15, 25, 26, 27, 28))

# ---- PTP: on, boundary clock over UDP, priorities 128
for i, value in enumerate((ENABLED, 1, 1, 128, 128), start=1):
    put("1.3.6.1.4.1.171.12.94.1.1.%d.0" % i, INT, value, writable=True)

# ---- QoS: HOL prevention on; bandwidth (0 = no limit); schedules; 802.1p defaults
put("1.3.6.1.4.1.171.12.61.3.4.6.0", INT, ENABLED, writable=True)
BANDWIDTH = "1.3.6.1.4.1.171.12.61.3.1.1"
for port in PORTS:
    limited = port == 4
    put("%s.2.%d" % (BANDWIDTH, port), INT, 102400 if limited else 0, writable=True)
    put("%s.3.%d" % (BANDWIDTH, port), INT, 51200 if limited else 0, writable=True)
    put("%s.4.%d" % (BANDWIDTH, port), INT, 0)
    put("%s.5.%d" % (BANDWIDTH, port), INT, 0)
    put("1.3.6.1.4.1.171.12.61.3.3.1.1.%d" % port, INT, 0)
    for queue in range(0, 8):
        put("1.3.6.1.4.1.171.12.61.3.2.1.3.%d.%d" % (port, queue), INT, queue + 1, writable=True)
        put("1.3.6.1.4.1.171.12.61.3.2.1.4.%d.%d" % (port, queue), INT, 1 if queue == 7 else 2, writable=True)
        put("1.3.6.1.4.1.171.12.61.3.2.1.5.%d.%d" % (port, queue), INT, 1 if queue == 7 else 2)

# ---- IGMP/MLD snooping: on; VLANs 1 and 10 snooped, VLAN 10 querier
put("1.3.6.1.4.1.171.12.73.1.1.0", INT, ENABLED, writable=True)
put("1.3.6.1.4.1.171.12.73.1.2.0", INT, ENABLED, writable=True)
for family in (1, 2):
    CONTROL = "1.3.6.1.4.1.171.12.73.3.%d.1.1" % family
    for vid in (1, 10):
        querier = vid == 10
        for column, tag, value in ((5, INT, 125), (10, INT, 10), (15, INT, 2), (20, INT, 1),
                                   (25, INT, ENABLED if querier else DISABLED), (30, INT, 1 if querier else 2),
                                   (40, INT, 0), (45, INT, ENABLED), (50, INT, DISABLED), (60, INT, 3),
                                   (80, INT, DISABLED)):
            put("%s.%d.%d" % (CONTROL, column, vid), tag, value, writable=column not in (30, 40))
        if family == 1:
            put("%s.35.%d" % (CONTROL, vid), IPADDR, "10.90.90.90" if querier else "0.0.0.0")
            put("%s.81.%d" % (CONTROL, vid), IPADDR, "0.0.0.0", writable=True)
        else:
            put("%s.35.%d" % (CONTROL, vid), HEX, "FE80000000000000020102FFFE030405" if querier else "00" * 16)
            put("%s.81.%d" % (CONTROL, vid), HEX, "00" * 16, writable=True)

# ---- multicast filter profiles: 1 "iptv" 239.1.1.1-239.1.1.100, 2 "deny-ssdp" 239.255.255.250
FILTER = "1.3.6.1.4.1.171.12.53"
for index, name, first, last in ((1, "iptv", "239.1.1.1", "239.1.1.100"),
                                 (2, "deny-ssdp", "239.255.255.250", "239.255.255.250")):
    put("%s.1.1.2.%d" % (FILTER, index), STR, name, writable=True)
    put("%s.1.1.3.%d" % (FILTER, index), INT, ACTIVE, writable=True)
    put("%s.2.1.3.%d.%s" % (FILTER, index, first), IPADDR, last)
    put("%s.2.1.4.%d.%s" % (FILTER, index, first), INT, ACTIVE, writable=True)
