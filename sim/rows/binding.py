# IP-MAC-port binding (IPv4 and IPv6 bindings, a blocked host), the DHCP
# offer permit table and the DHCP relay option 82 and 61 settings.
IPADDR = "64"


def ports(*flat):
    data = bytearray(96)
    for p in flat:
        data[(p - 1) // 8] |= 0x80 >> ((p - 1) % 8)
    return data.hex().upper()


def mac_index(mac):
    return ".".join(str(int(mac[i:i + 2], 16)) for i in range(0, 12, 2))


# IPv4 binding 10.90.90.10 to 00-11-22-33-44-55 on ports 1-4 of unit 1:
# active, static, ACL active.
IMPB = "1.3.6.1.4.1.171.12.23.4"
V4 = "10.90.90.10"
put("%s.1.1.2.%s" % (IMPB, V4), HEX, "001122334455", writable=True)
put("%s.1.1.3.%s" % (IMPB, V4), INT, 1, writable=True)
put("%s.1.1.4.%s" % (IMPB, V4), HEX, ports(1, 2, 3, 4), writable=True)
put("%s.1.1.6.%s" % (IMPB, V4), INT, 4)
put("%s.1.1.7.%s" % (IMPB, V4), INT, 2)

# IPv6 binding fe80::211:22ff:fe33:4466 to 00-11-22-33-44-66 on ports 5 and 6:
# static, ACL inactive, active.
V6 = "FE80000000000000021122FFFE334466"
V6_INDEX = ".".join(str(int(V6[i:i + 2], 16)) for i in range(0, 32, 2))
put("%s.4.1.2.%s" % (IMPB, V6_INDEX), HEX, "001122334466", writable=True)
put("%s.4.1.3.%s" % (IMPB, V6_INDEX), HEX, ports(5, 6), writable=True)
put("%s.4.1.4.%s" % (IMPB, V6_INDEX), INT, 1)
put("%s.4.1.5.%s" % (IMPB, V6_INDEX), INT, 1)
put("%s.4.1.6.%s" % (IMPB, V6_INDEX), INT, 1, writable=True)

# A host blocked in VLAN 1 ("default") on port 7.
BLOCKED = "1.0.170.187.204.221.238"  # VLAN 1, 00-AA-BB-CC-DD-EE
put("%s.2.1.3.%s" % (IMPB, BLOCKED), STR, "default")
put("%s.2.1.4.%s" % (IMPB, BLOCKED), INT, 7)
put("%s.2.1.7.%s" % (IMPB, BLOCKED), INT, 1, writable=True)

# DHCP offers from 10.90.90.1 to 00-01-02-03-04-05 let through on ports 1 and 2.
PERMIT = "1.3.6.1.4.1.171.12.37.1.1.1"
PERMIT_INDEX = "10.90.90.1." + mac_index("000102030405")
put("%s.3.%s" % (PERMIT, PERMIT_INDEX), HEX, ports(1, 2), writable=True)
put("%s.4.%s" % (PERMIT, PERMIT_INDEX), INT, 1, writable=True)

# Option 82: enabled, check disabled, replace, a user-defined remote ID.
OPTION82 = "1.3.6.1.4.1.171.12.42.3.2"
for column, value in ((1, 1), (2, 2), (3, 1), (4, 2)):
    put("%s.%d.0" % (OPTION82, column), INT, value, writable=True)
put(OPTION82 + ".5.0", STR, "relay-agent-1", writable=True)

# Option 61: disabled, relay by default to 10.90.90.254.
OPTION61 = "1.3.6.1.4.1.171.12.42.3.4"
put(OPTION61 + ".1.0", INT, 2, writable=True)
put(OPTION61 + ".2.0", INT, 1, writable=True)
put(OPTION61 + ".3.0", IPADDR, "10.90.90.254")
