# Spanning tree, the bridge port counters, queue bandwidth, port security
# and the dot3 MAC control tables.

# ---- transparent bridge port table: port number, max. information, and
# input, output and discard frame counters that grow while the switch runs
TP_PORT = "1.3.6.1.2.1.17.4.4.1"
for port in range(1, 7):
    put("%s.1.%d" % (TP_PORT, port), INT, port)
    put("%s.2.%d" % (TP_PORT, port), INT, 1518)
    put("%s.3.%d" % (TP_PORT, port), "65:numeric", "rate=%d,initial=%d,cumulative=1" % (120 * port, 100000 * port))
    put("%s.4.%d" % (TP_PORT, port), "65:numeric", "rate=%d,initial=%d,cumulative=1" % (80 * port, 70000 * port))
    put("%s.5.%d" % (TP_PORT, port), "65:numeric", "rate=%d,initial=%d,cumulative=1" % (port, 20 * port))

# ---- spanning tree scalars (the version, rstp, is set with the stack)
STP = "1.3.6.1.4.1.171.12.15.1"
put(STP + ".1.0", INT, 3, writable=True)  # state: 2 disabled, 3 enabled
put(STP + ".3.0", INT, 2000, writable=True)  # max age, 10 ms
put(STP + ".4.0", INT, 200, writable=True)  # hello time
put(STP + ".5.0", INT, 1500, writable=True)  # forward delay
put(STP + ".6.0", INT, 20, writable=True)  # max hops
put(STP + ".7.0", INT, 6, writable=True)  # TX hold count
put(STP + ".8.0", INT, 2, writable=True)  # forward BPDU: 2 disabled, 3 enabled
put(STP + ".11.0", INT, 1, writable=True)  # NNI BPDU address: 1 dot1d, 2 dot1ad
put("1.3.6.1.4.1.171.11.118.5.2.1.2.1.0", INT, 3, writable=True)  # spanning tree algorithm


def stp_vlan_block(vlans, block):
    bits = bytearray(64)
    for vid in vlans:
        if block * 512 < vid <= (block + 1) * 512:
            index = (vid - 1) % 512
            bits[index // 8] |= 0x80 >> (index % 8)
    return bits.hex().upper()


# ---- MSTP instances 0 (CIST, VLAN 1) and 1 (VLANs 10 and 20)
MSTI = "1.3.6.1.4.1.171.12.15.2.3.1"
BRIDGE = "80000001020304" + "05"
for instance, vlans, kind, priority in ((0, [1], 0, 32768), (1, [10, 20], 1, 4096)):
    i = "." + str(instance)
    for block in range(8):
        put(MSTI + ".%d" % (block + 2) + i, HEX, stp_vlan_block(vlans, block), writable=True)
    put(MSTI + ".10" + i, INT, kind)
    put(MSTI + ".11" + i, INT, 1)
    put(MSTI + ".12" + i, INT, priority, writable=True)
    put(MSTI + ".13" + i, HEX, BRIDGE)
    put(MSTI + ".14" + i, INT, 0)
    put(MSTI + ".15" + i, HEX, BRIDGE)
    put(MSTI + ".16" + i, INT, 0)
    put(MSTI + ".17" + i, HEX, BRIDGE)
    put(MSTI + ".18" + i, INT, 0)
    put(MSTI + ".19" + i, INT, 20)
    put(MSTI + ".20" + i, INT, 15)
    put(MSTI + ".21" + i, TICKS, 123400 + instance)
    put(MSTI + ".22" + i, "65", 3 + instance)
    put(MSTI + ".23" + i, INT, 20)
    put(MSTI + ".24" + i, INT, 1, writable=True)

# ---- STP port states: admin and oper hello time, enable, external path cost,
# migration, admin and oper edge, admin and oper P2P (0 true, 1 false, 2 auto),
# BPDU filtering, restricted role and TCN
PORT_STATE = "1.3.6.1.4.1.171.12.15.2.4.1"
for port in range(1, 7):
    p = "." + str(port)
    for column, value, writable in ((2, 200, True), (3, 200, False), (4, 1, True), (5, 20000, True),
                                    (6, 2, True), (7, 3, True), (8, 2 if port > 2 else 1, False),
                                    (9, 2, True), (10, 0, False), (12, 2, True), (13, 2, True), (14, 2, True)):
        put(PORT_STATE + ".%d" % column + p, INT, value, writable=writable)

# ---- queue bandwidth (Kbit/s; 0 no limit): minimum and maximum rate of
# queues 0 to 7 of ports 1 and 2
QUEUE = "1.3.6.1.4.1.171.12.61.3.9.1"
for port in (1, 2):
    for queue in range(8):
        i = ".%d.%d" % (port, queue)
        put(QUEUE + ".3" + i, INT, 0 if queue % 3 == 0 else 64 * (queue + 1), writable=True)
        put(QUEUE + ".4" + i, INT, 0 if queue < 4 else 1024 * queue, writable=True)

# ---- port security: trap log state (2 disabled), system limit; limits per
# VLAN and per port and VLAN (-1 no limit), clear and add controls (1 other)
SECURITY = "1.3.6.1.4.1.171.12.63"
put(SECURITY + ".1.1.0", INT, 2, writable=True)
put(SECURITY + ".1.2.0", INT, 64, writable=True)
for vid, limit in ((1, -1), (10, 64)):
    put(SECURITY + ".3.2.1.1.2.%d" % vid, INT, limit, writable=True)
    put(SECURITY + ".3.2.1.1.3.%d" % vid, INT, 1, writable=True)
for port, vid, limit in ((1, 1, -1), (2, 10, 64)):
    put(SECURITY + ".3.3.1.1.1.%d.%d" % (port, vid), INT, limit, writable=True)
    put(SECURITY + ".3.3.1.1.2.%d.%d" % (port, vid), INT, 1, writable=True)

# ---- dot3 MAC control of interfaces 1 to 4: functions supported (pause),
# unknown opcodes; pause admin and oper mode, in and out pause frames
DOT3 = "1.3.6.1.2.1.10.7"
for index in range(1, 5):
    i = "." + str(index)
    put(DOT3 + ".9.1.1" + i, HEX, "80")
    put(DOT3 + ".9.1.2" + i, "65", 2 * index)
    put(DOT3 + ".10.1.1" + i, INT, 4 if index != 3 else 1, writable=True)
    put(DOT3 + ".10.1.2" + i, INT, 4 if index != 3 else 1)
    put(DOT3 + ".10.1.3" + i, "65", 1000 * index)
    put(DOT3 + ".10.1.4" + i, "65", 500 * index)
