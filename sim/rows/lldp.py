# LLDP (with its 802.1 and 802.3 extensions), the 802.3ad aggregation port
# table, 802.1p information and GARP timers.

LLDP = "1.0.8802.1.1.2.1"
IPADDR = "64"

# ---- port configuration: admin state (1 txOnly .. 4 disabled), notification
# (1 true, 2 false), basic TLVs as one BITS octet
for port, admin, note, tlvs in [(1, 3, 2, "F0"), (2, 1, 1, "50"), (3, 4, 2, "00")]:
    put(LLDP + ".1.6.1.2.%d" % port, INT, admin, writable=True)
    put(LLDP + ".1.6.1.3.%d" % port, INT, note, writable=True)
    put(LLDP + ".1.6.1.4.%d" % port, HEX, tlvs, writable=True)

# ---- 802.3 port configuration: macPhyConfigStatus 80, powerViaMDI 40,
# linkAggregation 20, maxFrameSize 10
for port, tlvs in [(1, "F0"), (2, "40"), (3, "00")]:
    put(LLDP + ".5.4623.1.1.1.1.1.%d" % port, HEX, tlvs, writable=True)

# ---- local system data: MAC chassis ID, a long name, capabilities
put(LLDP + ".3.1.0", INT, 4)
put(LLDP + ".3.2.0", HEX, "001122334455")
put(LLDP + ".3.3.0", STR, ("core-stack-" * 23)[:250])
put(LLDP + ".3.4.0", STR, "VQR-7480-28TC Gigabit Stackable Managed Switch")
put(LLDP + ".3.5.0", HEX, "7C")
put(LLDP + ".3.6.0", HEX, "28")

# ---- management address configuration, keyed by subtype 1 (IPv4) and the
# length-prefixed address; ports 1-4 and 65 (unit 2 port 1) advertise it
put(LLDP + ".1.7.1.1.1.4.10.90.90.90", HEX, "F0" + "00" * 7 + "80" + "00" * 87, writable=True)

# ---- two remote neighbours: time mark, local port, index
REMOTE = LLDP + ".4.1.1"
for (mark, port, index), chassis, port_id, name, supported, enabled in [
    ((0, 1, 1), "00AABBCC0001", "1/25", "dist-1", "28", "20"),
    ((0, 2, 2), "00AABBCC0002", "eth0", "phone-7", "2800", "0400"),
]:
    key = "%d.%d.%d" % (mark, port, index)
    put(REMOTE + ".4." + key, INT, 4)
    put(REMOTE + ".5." + key, HEX, chassis)
    put(REMOTE + ".6." + key, INT, 5)
    put(REMOTE + ".7." + key, STR, port_id)
    put(REMOTE + ".8." + key, STR, "Port " + port_id)
    put(REMOTE + ".9." + key, STR, name)
    put(REMOTE + ".10." + key, STR, name + " system")
    put(REMOTE + ".11." + key, HEX, supported)
    put(REMOTE + ".12." + key, HEX, enabled)

# ---- 802.1 transmit configuration: VLAN name, protocol VLAN and protocol
# rows keyed by port and VLAN ID or protocol index (1 true, 2 false)
DOT1 = LLDP + ".5.32962.1.1"
for table, rows in [
    (2, [(1, 1, 1), (1, 10, 2), (2, 1, 1)]),
    (3, [(1, 1, 2), (2, 20, 1)]),
    (4, [(1, 1, 1), (1, 2, 2), (3, 1, 1)]),
]:
    for port, index, value in rows:
        put(DOT1 + ".%d.1.1.%d.%d" % (table, port, index), INT, value, writable=True)

# ---- 802.3 local link aggregation: state (aggCapable 80, aggEnabled 40), port ID
for port, state, agg_port in [(1, "80", 0), (2, "C0", 1), (3, "C0", 1)]:
    put(LLDP + ".5.4623.1.2.3.1.1.%d" % port, HEX, state)
    put(LLDP + ".5.4623.1.2.3.1.2.%d" % port, INT, agg_port)

# ---- 802.3ad aggregation port table (IEEE8023-LAG-MIB dot3adAggPortEntry)
LAG_PORT = "1.2.840.802.10006.300.43.1.2.1.1"
for port, actor_key, partner_id, partner_key, actor_state, partner_state in [
    (1, 1, "000000000000", 0, "80", "00"),
    (2, 2, "00AABBCC0001", 2, "BC", "3C"),
]:
    cell = lambda column, tag, value, writable=False: put(
        LAG_PORT + ".%d.%d" % (column, port), tag, value, writable
    )
    cell(2, INT, 32768)
    cell(3, HEX, "001122334455")
    cell(4, INT, actor_key, writable=True)
    cell(5, INT, actor_key)
    cell(6, INT, 32768)
    cell(7, INT, 32768)
    cell(8, HEX, partner_id, writable=True)
    cell(9, HEX, partner_id)
    cell(10, INT, partner_key, writable=True)
    cell(11, INT, partner_key)
    cell(12, INT, port)
    cell(13, INT, port)
    cell(14, INT, port)
    cell(15, INT, 128)
    cell(16, INT, 0)
    cell(17, INT, 0)
    cell(18, INT, 0)
    cell(19, INT, 0)
    cell(20, HEX, actor_state, writable=True)
    cell(21, HEX, actor_state)
    cell(22, HEX, partner_state, writable=True)
    cell(23, HEX, partner_state)
    cell(24, INT, 1)

# ---- 802.1p: traffic classes (1 true, 2 false), GMRP (1 enabled, 2 disabled),
# port capabilities (60 = acceptable frame types and ingress filtering)
put("1.3.6.1.2.1.17.6.1.1.1.0", HEX, "E0")
put("1.3.6.1.2.1.17.6.1.1.2.0", INT, 1)
put("1.3.6.1.2.1.17.6.1.1.3.0", INT, 2, writable=True)
for port, caps in [(1, "60"), (2, "60"), (3, "E0")]:
    put("1.3.6.1.2.1.17.6.1.1.4.1.1.%d" % port, HEX, caps)

# ---- GARP timers (milliseconds): join, leave, leave-all
for port in (1, 2, 3):
    put("1.3.6.1.2.1.17.6.1.3.1.1.1.%d" % port, INT, 200, writable=True)
    put("1.3.6.1.2.1.17.6.1.3.1.1.2.%d" % port, INT, 600, writable=True)
    put("1.3.6.1.2.1.17.6.1.3.1.1.3.%d" % port, INT, 10000, writable=True)
