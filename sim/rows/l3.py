# Layer-3 tables of the stack: IP interfaces, IPv4 and IPv6 static routes,
# route redistribution, policy routes, IPv6 neighbours, PIM register timers
# and the DNS relay's static entries.
IPADDR, GAUGE = "64", "66"
IPIF = "1.3.6.1.4.1.171.11.118.5.3.2.1.3.1"
ROUTE = "1.3.6.1.4.1.171.11.118.5.3.2.5.1"
ROUTE6 = "1.3.6.1.4.1.171.12.26.3.1.1"
REDIST = "1.3.6.1.4.1.171.11.118.5.3.5.1"
POLICY = "1.3.6.1.4.1.171.12.32.3.1.1"
NEIGH6 = "1.3.6.1.4.1.171.12.26.4.1.1"
PIM = "1.3.6.1.4.1.171.12.52.2"
DNS = "1.3.6.1.4.1.171.11.118.5.3.3.3.6.1"


def text_key(s):
    return "%d.%s" % (len(s), ".".join(str(ord(c)) for c in s))


def octets_key(hex_text):
    return ".".join(str(int(hex_text[i:i + 2], 16)) for i in range(0, len(hex_text), 2))


# ---- IP interfaces: name, index, address, mask, VLAN, link-local address
interfaces = [
    ("System", 1, "10.90.90.90", "255.0.0.0", "default", "FE80000000000000021122FFFE334455"),
    ("ip10", 2, "192.168.10.1", "255.255.255.0", "office", "FE80000000000000021122FFFE33445A"),
]
for name, index, address, mask, vlan, link_local in interfaces:
    i = text_key(name)
    put("%s.2.%s" % (IPIF, i), INT, index)
    put("%s.3.%s" % (IPIF, i), IPADDR, address, writable=True)
    put("%s.4.%s" % (IPIF, i), IPADDR, mask, writable=True)
    put("%s.5.%s" % (IPIF, i), STR, vlan, writable=True)
    put("%s.6.%s" % (IPIF, i), INT, 2, writable=True)  # proxy ARP disabled
    put("%s.7.%s" % (IPIF, i), INT, 2 if index == 1 else 1, writable=True)  # secondary
    put("%s.8.%s" % (IPIF, i), INT, 1, writable=True)  # mode other
    put("%s.9.%s" % (IPIF, i), INT, 1, writable=True)
    put("%s.10.%s" % (IPIF, i), INT, 1, writable=True)
    put("%s.12.%s" % (IPIF, i), INT, 2, writable=True)
    put("%s.14.%s" % (IPIF, i), HEX, link_local)
    put("%s.15.%s" % (IPIF, i), INT, 64)
    put("%s.16.%s" % (IPIF, i), INT, 1, writable=True)
    put("%s.17.%s" % (IPIF, i), INT, 2, writable=True)
    put("%s.18.%s" % (IPIF, i), INT, 2, writable=True)
    put("%s.19.%s" % (IPIF, i), INT, 1500, writable=True)
    put("%s.20.%s" % (IPIF, i), INT, 2, writable=True)
    put("%s.21.%s" % (IPIF, i), INT, 2, writable=True)

# ---- IPv4 static routes: the default route and a plain one
routes = [
    ("0.0.0.0", "0.0.0.0", "10.90.90.254", 1, 1, "System"),
    ("172.16.0.0", "255.255.0.0", "192.168.10.254", 3, 10, "ip10"),
]
for dest, mask, hop, backup, metric, ifname in routes:
    i = "%s.%s.%s" % (dest, mask, hop)
    put("%s.3.%s" % (ROUTE, i), INT, backup, writable=True)
    put("%s.5.%s" % (ROUTE, i), INT, metric, writable=True)
    put("%s.6.%s" % (ROUTE, i), INT, 3, writable=True)
    put("%s.7.%s" % (ROUTE, i), INT, 0, writable=True)
    put("%s.8.%s" % (ROUTE, i), STR, ifname)

# ---- IPv6 static route: destination, prefix length, interface, next hop
dest6, hop6 = "20010DB8000100000000000000000000", "20010DB80002000000000000000000FE"
i6 = "%s.48.%s.%s" % (octets_key(dest6), text_key("ip10"), octets_key(hop6))
put("%s.4.%s" % (ROUTE6, i6), HEX, hop6)
put("%s.5.%s" % (ROUTE6, i6), INT, 5, writable=True)
put("%s.7.%s" % (ROUTE6, i6), STR, "static")
put("%s.8.%s" % (ROUTE6, i6), INT, 1, writable=True)
put("%s.9.%s" % (ROUTE6, i6), INT, 1, writable=True)

# ---- route redistribution: static into RIP, OSPF into RIP
for source, destination, kind, metric in ((4, 2, 2, 1), (3, 2, 5, 3)):
    i = "%d.%d" % (source, destination)
    put("%s.3.%s" % (REDIST, i), INT, kind, writable=True)
    put("%s.4.%s" % (REDIST, i), GAUGE, metric, writable=True)
    put("%s.5.%s" % (REDIST, i), INT, 1, writable=True)

# ---- policy route
i = text_key("web")
put("%s.2.%s" % (POLICY, i), INT, 1, writable=True)
put("%s.3.%s" % (POLICY, i), INT, 10, writable=True)
put("%s.4.%s" % (POLICY, i), IPADDR, "192.168.10.200", writable=True)
put("%s.5.%s" % (POLICY, i), INT, 1, writable=True)

# ---- IPv6 neighbours: a static and a reachable one
neighbours = [
    ("20010DB8000200000000000000000010", "001122334455", 6),
    ("FE800000000000000211AAFFFEBBCCDD", "0011AABBCCDD", 2),
]
for address, mac, state in neighbours:
    i = "%s.%s.%s" % (octets_key(address), octets_key(mac), text_key("ip10"))
    put("%s.3.%s" % (NEIGH6, i), STR, "ip10")
    put("%s.4.%s" % (NEIGH6, i), INT, state)
    put("%s.5.%s" % (NEIGH6, i), INT, 1, writable=True)

# ---- PIM register probe and suppression times
put(PIM + ".1.0", INT, 5, writable=True)
put(PIM + ".2.0", INT, 60, writable=True)

# ---- DNS relay static entry
put("%s.3.%s.%s" % (DNS, text_key("www.example.com"), "192.168.10.80"), INT, 3, writable=True)
