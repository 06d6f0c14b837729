# The ACL menu's own windows: global settings and entry counts, the delete-all
# objects, the Perimora table, flow meters and rates (ingress and egress) on
# rules the ACL windows' rows hold, and the four CPU ACL profile tables with
# the profiles the CPU filter rules use. Writable columns keep what a SET
# gives them; the simulated switch creates no rows.
IPADDR = "64"

ACL = "1.3.6.1.4.1.171.12.9"
EGRESS = "1.3.6.1.4.1.171.12.89"


def row(entry, index, columns):
    for column, (tag, value) in columns.items():
        put("%s.%d.%s" % (entry, column, index), tag, value, writable=tag in (INT, STR, HEX))


# CPU interface filtering off; 24 of 768 rule entries in use. The egress ACL
# counts its own entries.
put(ACL + ".1.1.0", INT, 2, writable=True)
put(ACL + ".1.2.0", INT, 24)
put(ACL + ".1.3.0", INT, 744)
put(EGRESS + ".1.1.0", INT, 6)
put(EGRESS + ".1.2.0", INT, 250)

# Delete all masks (ingress, CPU, egress): 1 none, 2 start.
for obj in (ACL + ".2.5.0", ACL + ".4.5.0", EGRESS + ".2.4.0"):
    put(obj, INT, 1, writable=True)

# Perimora: two trusted hosts, indexed by address, row status active.
for address in ("10.90.90.1", "192.168.10.254"):
    row("1.3.6.1.4.1.171.12.92.1.1.1", address, {2: (INT, 1)})

# Ingress flow meters: a trTCM meter on rule 1.1 (drop on violate, exceed
# remarked to DSCP 10), an srTCM meter on rule 1.2. Rates in Kbit/s, bursts
# in Kbyte.
for index, mode in (("1.1", 2), ("1.2", 3)):
    trtcm = mode == 2
    row(ACL + ".6.1.1", index, {
        7: (INT, mode), 9: (INT, 64 if trtcm else 0), 11: (INT, 128 if trtcm else 0), 12: (INT, 1),
        13: (INT, 2), 14: (INT, 0), 15: (INT, 1), 16: (INT, 3 if trtcm else 2), 17: (INT, 10 if trtcm else 0),
        18: (INT, 1), 19: (INT, 4), 20: (INT, 0), 21: (INT, 1),
        23: (INT, 0 if trtcm else 32), 24: (INT, 0 if trtcm else 64), 25: (INT, 2 if trtcm else 1),
        26: (INT, 2), 27: (INT, 0), 28: (INT, 2), 29: (INT, 4), 30: (INT, 0), 31: (INT, 2), 32: (INT, 4),
        33: (INT, 0), 34: (INT, 2), 35: (INT, 1),
        38: (INT, 10000 if trtcm else 0), 39: (INT, 20000 if trtcm else 0), 40: (INT, 0 if trtcm else 5000)})

# Ingress rates: rule 1.1 drops above 1 Mbit/s, rule 2.1 remarks to DSCP 8.
for index, rate, burst, action, dscp in (("1.1", 1024, 64, 2, 0), ("2.1", 2048, 128, 3, 8)):
    row(ACL + ".6.3.1", index, {3: (INT, rate), 4: (INT, burst), 5: (INT, action), 6: (INT, dscp), 7: (INT, 1)})

# Egress flow meters on egress rules 1.1 (trTCM) and 1.2 (srTCM).
for index, mode in (("1.1", 2), ("1.2", 3)):
    trtcm = mode == 2
    row(EGRESS + ".4.1.1", index, {
        3: (INT, 1), 4: (INT, mode), 5: (INT, 10000 if trtcm else 0), 6: (INT, 64 if trtcm else 0),
        7: (INT, 20000 if trtcm else 0), 8: (INT, 128 if trtcm else 0), 9: (INT, 1), 10: (INT, 2),
        11: (INT, 0), 12: (INT, 1), 13: (INT, 3 if trtcm else 2), 14: (INT, 10 if trtcm else 0), 15: (INT, 1),
        16: (INT, 4), 17: (INT, 0), 18: (INT, 1),
        19: (INT, 0 if trtcm else 5000), 20: (INT, 0 if trtcm else 32), 21: (INT, 0 if trtcm else 64),
        22: (INT, 1), 23: (INT, 2), 24: (INT, 0), 25: (INT, 2), 26: (INT, 4), 27: (INT, 0), 28: (INT, 2),
        29: (INT, 4), 30: (INT, 0), 31: (INT, 2)})

# Egress rates on egress rules 1.1 and 2.1.
for index, rate, burst, action, dscp in (("1.1", 512, 32, 2, 0), ("2.1", 4096, 256, 3, 46)):
    row(EGRESS + ".4.2.1", index, {3: (INT, 1), 4: (INT, rate), 5: (INT, burst), 6: (INT, action), 7: (INT, dscp)})

# CPU ACL profiles, IDs 1 to 5, the ones the CPU filter rules name.
# Ethernet: VLAN, MAC mask state, source and destination MAC masks, 802.1p,
# Ethernet type, row status.
for pid, state, src, dst in ((1, 3, "ffffffffffff", "000000000000"), (2, 4, "ffffff000000", "ffffffffffff")):
    row(ACL + ".4.1.1", pid, {2: (INT, 1), 3: (INT, state), 4: (HEX, src), 5: (HEX, dst), 6: (INT, 1),
                              7: (INT, 1), 8: (INT, 1)})

# IPv4: a TCP profile (source and destination masks, both port masks) and an
# ICMP type profile.
for pid, proto, icmp, tcp in ((1, 4, 1, 4), (3, 2, 2, 1)):
    is_tcp = proto == 4
    row(ACL + ".4.2.1", pid, {
        2: (INT, 2), 3: (INT, 4), 4: (IPADDR, "255.255.255.0"), 5: (IPADDR, "255.255.255.255"), 6: (INT, 2),
        7: (INT, proto), 8: (INT, icmp), 9: (INT, 2), 10: (INT, tcp), 11: (INT, 1),
        12: (HEX, "ffff" if is_tcp else "0000"), 13: (HEX, "ffff" if is_tcp else "0000"),
        14: (INT, 1 if is_tcp else 2), 15: (INT, 63 if is_tcp else 0), 16: (INT, 2), 17: (INT, 0),
        18: (HEX, "00000000"), 19: (INT, 1)})

# Packet content: offset masks over the Ethernet and IPv4 headers.
FULL16 = "ff" * 16
ZERO16 = "00" * 16
for pid, masks in ((1, (FULL16, ZERO16, "ffff0000ffff0000ffff0000ffff0000", ZERO16, ZERO16)),
                   (5, (ZERO16, ZERO16, ZERO16, ZERO16, FULL16))):
    columns = {2 + k: (HEX, mask) for k, mask in enumerate(masks)}
    columns[7] = (INT, 1)
    row(ACL + ".4.3.1", pid, columns)

# IPv6: a class and source address profile, a flow label and destination one.
for pid, cls, flow, state, src, dst in ((1, 1, 2, 3, "ffffffffffffffff0000000000000000", ZERO16),
                                        (4, 2, 1, 2, ZERO16, "ffffffffffffffffffffffffffffffff")):
    row(ACL + ".4.4.1", pid, {2: (INT, cls), 3: (INT, flow), 4: (INT, state), 5: (HEX, src), 6: (HEX, dst),
                              7: (INT, 1)})

# The older packet content mask table (hidden item): offset masks, row
# status, owner (2 acl), free entries, name.
for pid, masks, name in ((7, (FULL16, ZERO16, ZERO16, ZERO16, ZERO16), "pc-l2"),
                         (8, (ZERO16, "0000ffff000000000000000000000000", ZERO16, ZERO16, ZERO16), "pc-l3")):
    columns = {2 + k: (HEX, mask) for k, mask in enumerate(masks)}
    columns.update({7: (INT, 1), 8: (INT, 2), 9: (INT, 128), 10: (STR, name)})
    row(ACL + ".2.3.1", pid, columns)
