# Rows of the System, Management and Monitoring menu windows: what a network
# engineer expects to see on a two-unit stack (the unit table itself is in
# gen-snmprec.py).

IPADDR, COUNTER64, GAUGE = "64", "70", "66"


def text_index(name, implied=False):
    # a DisplayString index: its length (unless implied), then its characters
    chars = [str(ord(c)) for c in name]
    return ".".join(chars if implied else [str(len(name))] + chars)


def row(entry, index, cells, writable=()):
    for column, tag, value in cells:
        put("%s.%d.%s" % (entry, column, index), tag, value, writable=column in writable)


# ---- MIB capabilities: index, description, version, type (2 standard, 3 proprietary)
MIB_CAP = "1.3.6.1.4.1.171.12.1.1.2.1"
for index, name, version, kind in ((1, "RFC1213 MIB-II", 2, 2), (2, "RFC2863 IF-MIB", 3, 2),
                                   (3, "VQR-7480 Private MIB", 1, 3)):
    row(MIB_CAP, index, ((1, INT, index), (2, STR, name), (3, INT, version), (4, INT, kind)))

# ---- trap receivers: address, community, version (2 v1Trap, 3 v2Trap), state (3 enabled)
TRAP = "1.3.6.1.4.1.171.12.1.4.2.1"
for index, address, community, version, state in ((1, "10.90.90.10", "traps", 3, 3),
                                                  (2, "10.90.90.11", "noc", 2, 2)):
    row(TRAP, index, ((2, IPADDR, address), (3, STR, community), (4, INT, version), (5, INT, state)),
        writable=(2, 3, 4, 5))

# ---- CPU, DRAM and flash utilization of both units
put("1.3.6.1.4.1.171.12.1.1.6.1.0", INT, 7)
put("1.3.6.1.4.1.171.12.1.1.6.2.0", INT, 11)
put("1.3.6.1.4.1.171.12.1.1.6.3.0", INT, 9)
for unit, dram, used, flash, fused in ((1, 262144, 118000, 32768, 14200), (2, 262144, 96500, 32768, 12100)):
    row("1.3.6.1.4.1.171.12.1.1.9.1", unit, ((2, INT, dram), (3, INT, used), (4, INT, used * 100 // dram)))
    row("1.3.6.1.4.1.171.12.1.1.10.1", unit, ((2, INT, flash), (3, INT, fused), (4, INT, fused * 100 // flash)))

# ---- port utilization: TX and RX frames per second, utilization percent
for port, tx, rx, util in ((1, 1480, 2210, 3), (2, 0, 0, 0), (3, 86000, 91000, 62), (4, 12, 40, 1)):
    row("1.3.6.1.4.1.171.12.1.1.8.1", port, ((2, INT, tx), (3, INT, rx), (4, INT, util)))

# ---- IfX counters: the 64-bit ones above 2^32
IFX = "1.3.6.1.2.1.31.1.1.1"
for ifindex, name, octets in ((1, "1:1", 5368709120 + 12345), (2, "1:2", 4294967296 + 987), (27, "2:1", 81234567)):
    put("1.3.6.1.2.1.2.2.1.1.%d" % ifindex, INT, ifindex)
    row(IFX, ifindex, ((1, STR, name), (2, "65", 1200), (3, "65", 3400), (4, "65", 560), (5, "65", 78),
                       (6, COUNTER64, octets), (7, COUNTER64, octets // 700), (8, COUNTER64, 1200),
                       (9, COUNTER64, 3400), (10, COUNTER64, octets // 2), (11, COUNTER64, octets // 1400),
                       (12, COUNTER64, 560), (13, COUNTER64, 78), (14, INT, 1), (15, GAUGE, 1000), (16, INT, 2),
                       (17, INT, 1), (18, STR, "uplink" if ifindex == 1 else ""), (19, TICKS, 0)),
        writable=(14, 18))

# ---- historical counters of port 1, last fifteen minutes and last day
# (time 1 fifteen-minute, 2 one-day; slot 1); DateAndTime start and end
HIST = "1.3.6.1.4.1.171.12.66.2.1"
HIST_START, HIST_END = "07EA0C0E120000002B0000", "07EA0C0E120F00002B0000"
for period, scale in ((1, 1), (2, 96)):
    index = "1.%d.1" % period
    packets = 4294967296 * scale + 1000
    row(HIST + ".1.1", index, [(4, COUNTER64, packets), (5, COUNTER64, packets * 512), (6, COUNTER64, packets + 77),
                               (7, COUNTER64, packets * 600)] +
        [(column, COUNTER64, 1000 * column * scale) for column in range(8, 17)] +
        [(17, HEX, HIST_START), (18, HEX, HIST_END)])
    row(HIST + ".2.1", index, [(column, COUNTER64, column * scale) for column in range(1, 9)] +
        [(9, HEX, HIST_START), (10, HEX, HIST_END)])
for period in (1, 2):
    row("1.3.6.1.4.1.171.12.66.2.2.1.1", "%d.1" % period, ((1, INT, 12), (2, INT, 46), (3, HEX, HIST_START), (4, HEX, HIST_END)))

# ---- sFlow: one receiver, one sampler and one poller on port 1
SFLOW = "1.3.6.1.4.1.171.12.36.1"
# The receiver table is keyed by index and owner (counted text): receiver 1 of "admin".
row(SFLOW + ".4.1", "1.5.97.100.109.105.110", ((3, INT, 3600), (4, INT, 1400), (5, IPADDR, "10.90.90.30"), (6, INT, 6343), (7, INT, 1),
                          (8, HEX, "00000000000000000000000000000000")), writable=(3, 4, 5, 6))
row(SFLOW + ".5.1", "1.1", ((4, INT, 1024), (5, INT, 128), (6, INT, 1), (7, INT, 1024)), writable=(4, 5, 7))
row(SFLOW + ".6.1", "1.1", ((4, INT, 20), (5, INT, 1)), writable=(4,))

# ---- ping and trace route: one test each, by owner "admin"
TEST = text_index("admin") + "." + text_index("gw")
row("1.3.6.1.2.1.80.1.2.1", TEST, ((3, INT, 1), (4, HEX, "0A5A5A01"), (6, GAUGE, 3), (7, GAUGE, 4), (8, INT, 2),
                                   (17, STR, "gateway"), (18, INT, 1), (19, HEX, "0A5A5A5A"), (23, INT, 1)),
    writable=(3, 4, 6, 7, 8, 17, 18, 19))
row("1.3.6.1.2.1.80.1.3.1", TEST, ((1, INT, 2), (2, INT, 1), (3, HEX, "0A5A5A01"), (4, GAUGE, 1), (5, GAUGE, 3),
                                   (6, GAUGE, 2), (7, GAUGE, 4), (8, GAUGE, 4)))
row("1.3.6.1.2.1.81.1.2.1", TEST, ((3, INT, 1), (4, HEX, "0A5A5A01"), (7, GAUGE, 3), (8, GAUGE, 3), (9, GAUGE, 33434),
                                   (10, GAUGE, 30), (21, INT, 2), (22, STR, "gateway"), (25, INT, 1), (27, INT, 1)),
    writable=(3, 4, 7, 8, 9, 10, 21, 22, 25))
row("1.3.6.1.2.1.81.1.3.1", TEST, ((1, INT, 2), (2, GAUGE, 2), (3, GAUGE, 3), (4, INT, 1), (5, HEX, "0A5A5A01"),
                                   (6, GAUGE, 1), (7, GAUGE, 1)))
for hop, address in ((1, "0A5A5A02"), (2, "0A5A5A01")):
    row("1.3.6.1.2.1.81.1.5.1", "%s.%d" % (TEST, hop), ((2, INT, 1), (3, HEX, address), (4, GAUGE, hop), (5, GAUGE, 2 * hop),
                                                        (6, GAUGE, hop + 1), (7, GAUGE, 14 * hop), (8, GAUGE, 3),
                                                        (9, GAUGE, 3)))
put("1.3.6.1.2.1.80.1.1.0", GAUGE, 10)
put("1.3.6.1.2.1.81.1.1.0", GAUGE, 10)

# ---- power supplies and temperatures of both units (fans: fan.py)
for unit in (1, 2):
    row("1.3.6.1.4.1.171.12.11.1.6.1", "%d.1" % unit, ((1, INT, unit), (2, INT, 1), (3, INT, 3)))
    row("1.3.6.1.4.1.171.12.11.1.8.1", unit, ((2, INT, 38 + unit), (3, INT, 79), (4, INT, 11)), writable=(3, 4))
row("1.3.6.1.4.1.171.12.11.1.6.1", "2.2", ((1, INT, 2), (2, INT, 2), (3, INT, 6)))

# ---- file system: drives of both units and the root directory of c:
DRIVE = "1.3.6.1.4.1.171.12.14.2"
row(DRIVE + ".1.1", 1, ((2, INT, 2), (3, STR, "FLASH"), (4, INT, 29360128), (5, STR, "c:/"), (6, STR, "FFS")))
for unit in (1, 2):
    row(DRIVE + ".4.1", "%d.1" % unit, ((3, INT, 3), (4, STR, "FLASH"), (5, INT, 29360128), (6, STR, "c:/"),
                                        (7, STR, "FFS")))
for name, attribute, size in (("config.cfg", 2, 18422), ("runtime.had", 2, 7340032), ("log", 1, 0)):
    row("1.3.6.1.4.1.171.12.14.3.3.2.1", text_index(name), ((2, INT, attribute), (3, STR, "2026/12/14 09:12"),
                                                                  (4, INT, size)))

# ---- SNMPv3: engine, users, groups, views and communities
ENGINE_ID = "800000AB030001A2B3C4D0"
put("1.3.6.1.6.3.10.2.1.1.0", HEX, ENGINE_ID)
put("1.3.6.1.6.3.10.2.1.2.0", INT, 14)
put("1.3.6.1.6.3.10.2.1.3.0", INT, 86401)
put("1.3.6.1.6.3.10.2.1.4.0", INT, 1500)
USM = "1.3.6.1.6.3.15.1.2.2.1"
engine = ".".join([str(len(ENGINE_ID) // 2)] + [str(int(ENGINE_ID[i:i + 2], 16)) for i in range(0, len(ENGINE_ID), 2)])
for user, auth, priv in (("initial", "1.3.6.1.6.3.10.1.1.1", "1.3.6.1.6.3.10.1.2.1"),
                         ("noc", "1.3.6.1.6.3.10.1.1.2", "1.3.6.1.6.3.10.1.2.2")):
    row(USM, engine + "." + text_index(user),
        ((3, STR, user), (4, OID, "0.0"), (5, OID, auth), (6, STR, ""), (7, STR, ""), (8, OID, priv), (9, STR, ""),
         (10, STR, ""), (11, STR, ""), (12, INT, 3), (13, INT, 1)))
VACM = "1.3.6.1.6.3.16.1"
for model, name, group in ((1, "public", "public"), (2, "public", "public"), (3, "noc", "admins")):
    row(VACM + ".2.1", "%d.%s" % (model, text_index(name)), ((3, STR, group), (4, INT, 3), (5, INT, 1)))
for group, model, level, read, write in (("public", 1, 1, "ReadView", ""), ("admins", 3, 3, "CommunityView",
                                                                            "CommunityView")):
    row(VACM + ".4.1", "%s.0.%d.%d" % (text_index(group), model, level),
        ((4, INT, 1), (5, STR, read), (6, STR, write), (7, STR, read), (8, INT, 3), (9, INT, 1)))
for view, subtree in (("ReadView", "1"), ("CommunityView", "1.3.6.1")):
    parts = subtree.split(".")
    row(VACM + ".5.2.1", "%s.%d.%s" % (text_index(view), len(parts), subtree),
        ((3, STR, ""), (4, INT, 1), (5, INT, 3), (6, INT, 1)))
COMMUNITY = "1.3.6.1.6.3.18.1.1.1"
for name, community, security in (("public", "public", "public"), ("private", "private", "private")):
    row(COMMUNITY, text_index(name, implied=True),
        ((2, STR, community), (3, STR, security), (4, HEX, ENGINE_ID), (5, STR, ""), (6, STR, ""), (7, INT, 3),
         (8, INT, 1)))
TARGET = "1.3.6.1.6.3.12.1"
put(TARGET + ".1.0", INT, 0)
put(TARGET + ".4.0", "65", 0)
put(TARGET + ".5.0", "65", 0)
row(TARGET + ".2.1", text_index("nms", implied=True),
    ((2, OID, "1.3.6.1.6.1.1"), (3, HEX, "0A5A5A0A00A2"), (4, INT, 1500), (5, INT, 3), (6, STR, "traps"),
     (7, STR, "v2params"), (8, INT, 3), (9, INT, 1)))
row(TARGET + ".3.1", text_index("v2params", implied=True),
    ((2, INT, 1), (3, INT, 2), (4, STR, "public"), (5, INT, 1), (6, INT, 3), (7, INT, 1)))
row("1.3.6.1.6.3.13.1.1.1", text_index("traps", implied=True), ((2, STR, "traps"), (3, INT, 1), (4, INT, 3),
                                                                (5, INT, 1)))
row("1.3.6.1.6.3.18.1.2.1", text_index("nms", implied=True), ((1, HEX, "FFFFFF000000"), (2, INT, 1500)))

# ---- single IP: this switch commands one member
SINGLE = "1.3.6.1.4.1.171.12.8.1"
row(SINGLE + ".3.1", 1, ((2, STR, "floor2-sw"), (3, HEX, "001A2B3C5D01"), (4, STR, "2.60.B015"),
                         (5, STR, "L2 Switch"), (6, STR, "VQR-7480-28TC"), (7, INT, 100), (8, INT, 1),
                         (9, STR, ""), (10, INT, 1)))

# ---- source interface of the syslog messages only, so that one for traps can be added
row("1.3.6.1.4.1.171.12.81.3.1.1", 2, ((2, INT, 1), (3, STR, "System"), (4, IPADDR, "10.90.90.90"),
                                       (5, HEX, "00" * 16)))
