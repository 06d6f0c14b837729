# 802.1Q VLANs, port VLAN settings and link aggregation trunks of the stack
# (units 1 to 3). Port lists are 96 octets, one bit per port, unit u port p
# at bit (u - 1) * 64 + p - 1, first bit most significant.
GAUGE, COUNTER = "66", "65"
Q_BRIDGE = "1.3.6.1.2.1.17.7.1.4"


def port_list(*runs):
    data = bytearray(96)
    for unit, first, last in runs:
        for port in range(first, last + 1):
            bit = (unit - 1) * 64 + port - 1
            data[bit // 8] |= 0x80 >> (bit % 8)
    return data.hex().upper()


# ---- static and current VLANs: id, name, egress, untagged, forbidden
vlans = [
    (1, "default", port_list((1, 1, 24), (2, 1, 48), (3, 1, 24)), port_list((1, 1, 24), (2, 1, 48), (3, 1, 24)),
     port_list()),
    (10, "office", port_list((1, 1, 8), (2, 1, 4), (3, 1, 2)), port_list((1, 1, 8)), port_list((3, 20, 20))),
    (20, "voice", port_list((1, 9, 12), (2, 5, 8)), port_list((2, 5, 8)), port_list((1, 24, 24))),
]
put(Q_BRIDGE + ".1.0", COUNTER, 3)  # VLAN number deletes
put(Q_BRIDGE + ".4.0", INT, 21)  # next free local VLAN index
for vid, name, egress, untagged, forbidden in vlans:
    put("%s.3.1.1.%d" % (Q_BRIDGE, vid), STR, name, writable=True)
    put("%s.3.1.2.%d" % (Q_BRIDGE, vid), HEX, egress, writable=True)
    put("%s.3.1.3.%d" % (Q_BRIDGE, vid), HEX, forbidden, writable=True)
    put("%s.3.1.4.%d" % (Q_BRIDGE, vid), HEX, untagged, writable=True)
    put("%s.3.1.5.%d" % (Q_BRIDGE, vid), INT, 1, writable=True)
    # current table, indexed by time mark 0 and the VLAN id
    put("%s.2.1.3.0.%d" % (Q_BRIDGE, vid), GAUGE, vid)
    put("%s.2.1.4.0.%d" % (Q_BRIDGE, vid), HEX, egress)
    put("%s.2.1.5.0.%d" % (Q_BRIDGE, vid), HEX, untagged)
    put("%s.2.1.6.0.%d" % (Q_BRIDGE, vid), INT, 2)  # permanent
    put("%s.2.1.7.0.%d" % (Q_BRIDGE, vid), TICKS, 1200 + vid)

# ---- port VLAN settings of the bridge ports: units 1 and 2, ports 1 to 6
for unit in (1, 2):
    for port in range(1, 7):
        number = (unit - 1) * 64 + port
        pvid = 10 if port <= 4 else 20 if unit == 2 else 1
        put("1.3.6.1.2.1.17.1.4.1.1.%d" % number, INT, number)
        put("%s.5.1.1.%d" % (Q_BRIDGE, number), GAUGE, pvid, writable=True)
        put("%s.5.1.2.%d" % (Q_BRIDGE, number), INT, 1, writable=True)  # admitAll
        put("%s.5.1.3.%d" % (Q_BRIDGE, number), INT, 2, writable=True)  # ingress filtering false
        put("%s.5.1.4.%d" % (Q_BRIDGE, number), INT, 2, writable=True)  # GVRP disabled
        put("%s.5.1.5.%d" % (Q_BRIDGE, number), COUNTER, 0)
        put("%s.5.1.6.%d" % (Q_BRIDGE, number), HEX, "000000000000")

# ---- link aggregation trunks: index, master port, members, flooding port,
# type (2 static, 3 lacp), state (1 enable, 2 disable)
TRUNK = "1.3.6.1.4.1.171.11.118.5.2.9.3.1"
for index, master, members, flooding, kind, state in (
    (1, 21, port_list((1, 21, 22)), 21, 2, 1),
    (2, 65 + 9, port_list((2, 10, 12)), 65 + 9, 3, 1),
):
    put("%s.3.%d" % (TRUNK, index), INT, master, writable=True)
    put("%s.4.%d" % (TRUNK, index), HEX, members, writable=True)
    put("%s.5.%d" % (TRUNK, index), INT, flooding)
    put("%s.6.%d" % (TRUNK, index), INT, kind, writable=True)
    put("%s.7.%d" % (TRUNK, index), INT, state, writable=True)
