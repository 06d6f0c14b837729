# Security settings: SSL, Kerbis CPU protection, MAC-based access control and
# the access authentication servers, server groups and method lists. Every
# value is writable and keeps what a SET gives it.
GAUGE = "66"
IPADDR = "64"

# SSL: disabled, all four cipher suites on, cache time-out 600 s.
SSL = "1.3.6.1.4.1.171.12.7.1"
put(SSL + ".1.0", INT, 2, writable=True)
put(SSL + ".2.0", HEX, "F0", writable=True)
put(SSL + ".3.0", GAUGE, 600, writable=True)

# Kerbis: rising 90, falling 50, strict, alarm enabled, normal.
KERBIS = "1.3.6.1.4.1.171.12.19.2"
for column, value in ((1, 90), (2, 50), (3, 1), (4, 3)):
    put("%s.%d.0" % (KERBIS, column), INT, value, writable=True)
put(KERBIS + ".5.0", INT, 1)

# MAC-based access control: enabled, local, an empty password; the guest
# VLAN "guest" on ports 1-4 of unit 1.
MBA = "1.3.6.1.4.1.171.12.35.1"
put(MBA + ".1.0", INT, 1, writable=True)
put(MBA + ".2.0", INT, 1, writable=True)
put(MBA + ".3.0", STR, "", writable=True)
put(MBA + ".4.0", STR, "guest", writable=True)
put(MBA + ".5.0", HEX, "F0" + "00" * 95, writable=True)
put(MBA + ".7.0", INT, 1, writable=True)
put(MBA + ".8.0", INT, 1, writable=True)

# Access authentication: the default server groups and "grp1" holding the
# RADIUS server 10.90.90.50; that server's settings with a sample key (test
# data of this simulated switch only); the "default" login and enable method
# lists; one group member row.
AAC = "1.3.6.1.4.1.171.12.5"
RADIUS = 4


def name_index(name):
    return "%d.%s" % (len(name), ".".join(str(ord(c)) for c in name))


for group in ("tacacs", "xtacacs", "tacacs+", "radius", "grp1"):
    index = name_index(group)
    member = ("10.90.90.50", RADIUS) if group == "grp1" else ("0.0.0.0", 5)
    put("%s.9.1.2.%s" % (AAC, index), IPADDR, member[0])
    put("%s.9.1.3.%s" % (AAC, index), INT, member[1])
    for slot in range(2, 9):
        put("%s.9.1.%d.%s" % (AAC, 2 * slot, index), IPADDR, "0.0.0.0")
        put("%s.9.1.%d.%s" % (AAC, 2 * slot + 1, index), INT, 5)
    put("%s.9.1.18.%s" % (AAC, index), INT, 1, writable=True)

SERVER = "10.90.90.50.%d" % RADIUS
for column, tag, value in ((3, INT, 1812), (4, STR, "sim-radius-key"), (5, INT, 5), (6, INT, 2), (7, INT, 1)):
    put("%s.10.1.%d.%s" % (AAC, column, SERVER), tag, value, writable=True)

for table, local in ((3, 6), (4, 7)):
    index = name_index("default")
    put("%s.%d.1.2.%s" % (AAC, table, index), INT, local, writable=True)
    put("%s.%d.1.3.%s" % (AAC, table, index), STR, "", writable=True)
    for method in (2, 3, 4):
        put("%s.%d.1.%d.%s" % (AAC, table, 2 * method, index), INT, 9, writable=True)
        put("%s.%d.1.%d.%s" % (AAC, table, 2 * method + 1, index), STR, "", writable=True)
    put("%s.%d.1.10.%s" % (AAC, table, index), INT, 1, writable=True)

put("%s.12.1.4.%s.%s" % (AAC, name_index("grp1"), SERVER), INT, 1, writable=True)
