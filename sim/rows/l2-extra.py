# Private, protocol, voice and guest VLANs, port mirroring, RSPAN, static
# filters, traffic segmentation and NLB multicast forwarding.
#
# Port lists are 96-octet bitmaps: port p of unit u is bit (u - 1) * 64 + p - 1,
# the most significant bit of the first octet first.

# Front ports of each unit while stacking is enabled (28-port units 26, the
# 52-port unit 50).
L2X_UNIT_PORTS = {1: 26, 2: 50, 3: 26}


def l2x_ports(*ports):
    bits = bytearray(96)
    for unit, port in ports:
        index = (unit - 1) * 64 + port - 1
        bits[index // 8] |= 0x80 >> (index % 8)
    return bits.hex().upper()


def l2x_mac(text):
    return ".".join(str(int(text[i:i + 2], 16)) for i in range(0, 12, 2))


# ---- private VLANs: name, promiscuous ports, trunk ports, row status
PVLAN = "1.3.6.1.4.1.171.12.69.3.1.1"
put(PVLAN + ".2.100", STR, "pvlan-office", writable=True)
put(PVLAN + ".3.100", HEX, l2x_ports((1, 1), (1, 2)), writable=True)
put(PVLAN + ".4.100", HEX, l2x_ports((1, 25), (2, 49)), writable=True)
put(PVLAN + ".5.100", INT, 1, writable=True)

# secondary VLANs of private VLAN 100: type (1 isolated, 2 community), ports, row status
SECONDARY = "1.3.6.1.4.1.171.12.69.3.2.1"
for vid, kind, ports in ((101, 1, l2x_ports((1, 5), (1, 6))), (102, 2, l2x_ports((2, 10), (2, 11), (3, 3)))):
    put("%s.2.100.%d" % (SECONDARY, vid), INT, kind, writable=True)
    put("%s.3.100.%d" % (SECONDARY, vid), HEX, ports, writable=True)
    put("%s.4.100.%d" % (SECONDARY, vid), INT, 1, writable=True)

# ---- protocol VLAN groups: frame type ethernet (1), protocol value with its length
PROTOCOL = "1.3.6.1.2.1.17.7.1.5.1.1"
for value, group in (("0800", 1), ("86DD", 2)):
    index = "1.2.%d.%d" % (int(value[:2], 16), int(value[2:], 16))
    put("%s.3.%s" % (PROTOCOL, index), INT, group, writable=True)
    put("%s.4.%s" % (PROTOCOL, index), INT, 1, writable=True)

# ---- voice VLAN 20, enabled: ID, state, priority, aging time, log state;
# member and dynamic ports
VOICE = "1.3.6.1.4.1.171.12.74"
put(VOICE + ".1.1.0", INT, 20, writable=True)
put(VOICE + ".1.2.0", INT, 1, writable=True)
put(VOICE + ".1.3.0", INT, 5, writable=True)
put(VOICE + ".1.4.0", INT, 720, writable=True)
put(VOICE + ".1.5.0", INT, 2, writable=True)
put(VOICE + ".2.1.0", HEX, l2x_ports((1, 3), (1, 4), (2, 7), (3, 12)))
put(VOICE + ".2.2.0", HEX, l2x_ports((1, 4), (3, 12)))

# ---- 802.1X guest VLAN: name, ports, delete state (1 none)
GUEST = "1.3.6.1.4.1.171.12.30.1"
put(GUEST + ".1.0", STR, "guests", writable=True)
put(GUEST + ".2.0", HEX, l2x_ports((1, 20), (1, 21), (2, 40)), writable=True)
put(GUEST + ".3.0", INT, 1, writable=True)

# compound authentication guest VLAN 30: ports, row status
MULTI_GUEST = "1.3.6.1.4.1.171.12.3.11.2.1"
put(MULTI_GUEST + ".2.30", HEX, l2x_ports((1, 22), (2, 41), (3, 20)), writable=True)
put(MULTI_GUEST + ".3.30", INT, 1, writable=True)

# ---- mirror groups: row status, state (2 disabled, 3 enabled), target port
# (flat number), ingress and egress source ports
MIRROR = "1.3.6.1.4.1.171.11.118.5.2.10.5.1"
for group, state, target, ingress, egress in (
        (1, 3, 8, l2x_ports((1, 1), (1, 2), (3, 5)), l2x_ports((1, 2), (3, 6))),
        (2, 2, 0, l2x_ports(), l2x_ports())):
    put("%s.2.%d" % (MIRROR, group), INT, 1, writable=True)
    put("%s.3.%d" % (MIRROR, group), INT, state, writable=True)
    put("%s.4.%d" % (MIRROR, group), INT, target, writable=True)
    put("%s.5.%d" % (MIRROR, group), HEX, ingress, writable=True)
    put("%s.6.%d" % (MIRROR, group), HEX, egress, writable=True)

# ---- RSPAN VLANs: ingress, egress and redirect ports, row status, mirror group
# (0: serves none). VLAN 200 is the source session of mirror group 1.
RSPAN = "1.3.6.1.4.1.171.12.68.3.1.1"
for vid, ingress, egress, redirect, group in (
        (200, l2x_ports((1, 1), (1, 2)), l2x_ports((1, 2)), l2x_ports(), 1),
        (300, l2x_ports(), l2x_ports(), l2x_ports((2, 50)), 0)):
    put("%s.2.%d" % (RSPAN, vid), HEX, ingress, writable=True)
    put("%s.3.%d" % (RSPAN, vid), HEX, egress, writable=True)
    put("%s.4.%d" % (RSPAN, vid), HEX, redirect, writable=True)
    put("%s.5.%d" % (RSPAN, vid), INT, 1, writable=True)
    put("%s.6.%d" % (RSPAN, vid), INT, group, writable=True)

# ---- 802.1Q static filters: instance VLAN.MAC.receive port; port list, static
# status (3 permanent)
UNICAST = "1.3.6.1.2.1.17.7.1.3.1.1"
for vid, mac, ports in ((1, "001122334455", l2x_ports((1, 7))),
                        (10, "0019E3A0B1C2", l2x_ports((1, 8), (2, 8)))):
    index = "%d.%s.0" % (vid, l2x_mac(mac))
    put("%s.3.%s" % (UNICAST, index), HEX, ports, writable=True)
    put("%s.4.%s" % (UNICAST, index), INT, 3, writable=True)

MULTICAST = "1.3.6.1.2.1.17.7.1.3.2.1"
for vid, mac, ports in ((1, "01005E010101", l2x_ports((1, 9), (1, 10), (3, 1))),
                        (10, "01005E7F0001", l2x_ports((2, 30)))):
    index = "%d.%s.0" % (vid, l2x_mac(mac))
    put("%s.3.%s" % (MULTICAST, index), HEX, ports, writable=True)
    put("%s.5.%s" % (MULTICAST, index), INT, 3, writable=True)

# ---- traffic segmentation: every front port may forward to every port of its
# own unit; port 1 of unit 1 only to the uplinks of the other units
SEGMENTATION = "1.3.6.1.4.1.171.11.118.5.2.14.1.1"
for unit, count in L2X_UNIT_PORTS.items():
    own = l2x_ports(*[(unit, p) for p in range(1, count + 1)])
    for port in range(1, count + 1):
        flat = (unit - 1) * 64 + port
        forward = own if flat != 1 else l2x_ports((2, 49), (2, 50), (3, 25), (3, 26))
        put("%s.2.%d" % (SEGMENTATION, flat), HEX, forward, writable=True)

# ---- NLB multicast forwarding: instance VLAN.MAC; egress ports, row status
NLB = "1.3.6.1.4.1.171.12.77.3.2.1"
for vid, mac, ports in ((1, "03BF0A000001", l2x_ports((1, 11), (1, 12))),
                        (20, "03BF0A000002", l2x_ports((2, 20), (3, 20)))):
    index = "%d.%s" % (vid, l2x_mac(mac))
    put("%s.3.%s" % (NLB, index), HEX, ports, writable=True)
    put("%s.4.%s" % (NLB, index), INT, 1, writable=True)
