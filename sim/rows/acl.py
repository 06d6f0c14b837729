# Access profiles: two per table, ingress and egress (Ethernet, IPv4, IPv6,
# packet content). Writable columns keep what a SET gives them; the
# simulated switch creates no rows.
IPADDR = "64"

ACL_PROFILE = "1.3.6.1.4.1.171.12.9.2"
EGRESS_PROFILE = "1.3.6.1.4.1.171.12.89.2"


def acl_row(entry, pid, columns):
    for column, (tag, value) in columns.items():
        put("%s.%d.%d" % (entry, column, pid), tag, value, writable=tag in (INT, STR))


# Ethernet: VLAN, mask state, source and destination MAC masks, 802.1p,
# Ethernet type, row status, owner, free entries, name, VLAN mask.
for pid, state, src, dst, name in ((1, 2, "000000000000", "ffffffffffff", "eth-dst"),
                                   (2, 4, "ffffff000000", "ffffff000000", "eth-both")):
    acl_row(ACL_PROFILE + ".1.1", pid, {
        2: (INT, 1), 3: (INT, state), 4: (HEX, src), 5: (HEX, dst), 6: (INT, 2), 7: (INT, 2),
        8: (INT, 1), 9: (INT, 2), 10: (INT, 254), 11: (STR, name), 12: (HEX, "0fff")})
    acl_row(EGRESS_PROFILE + ".1.1", pid, {
        2: (INT, 1), 3: (STR, "e" + name), 4: (INT, 1), 5: (HEX, "0fff"), 6: (INT, 1), 7: (INT, 2),
        8: (INT, state), 9: (HEX, src), 10: (HEX, dst), 11: (INT, 126)})

# IPv4: one TCP profile with both port masks, one ICMP profile.
for pid, proto, name in ((1, 4, "ip-tcp"), (2, 2, "ip-icmp")):
    tcp = proto == 4
    acl_row(ACL_PROFILE + ".2.1", pid, {
        2: (INT, 2), 3: (INT, 4), 4: (IPADDR, "255.255.255.0"), 5: (IPADDR, "255.255.0.0"), 6: (INT, 2),
        7: (INT, proto), 8: (INT, 1 if tcp else 4), 9: (INT, 2), 10: (INT, 4 if tcp else 1), 11: (INT, 1),
        12: (HEX, "ffff" if tcp else ""), 13: (HEX, "fff0" if tcp else ""), 14: (INT, 2), 15: (INT, 0),
        16: (INT, 2), 17: (INT, -1), 18: (HEX, ""), 19: (INT, 1), 20: (INT, 2),
        21: (HEX, "000000000000"), 22: (INT, 254), 23: (STR, name), 24: (HEX, "")})
    acl_row(EGRESS_PROFILE + ".2.1", pid, {
        2: (INT, 1), 3: (STR, "e" + name), 4: (INT, 2), 5: (HEX, ""), 6: (INT, 3),
        7: (IPADDR, "255.255.255.0"), 8: (IPADDR, "0.0.0.0"), 9: (INT, 2), 10: (INT, proto),
        11: (INT, 1 if tcp else 4), 12: (INT, 2), 13: (INT, 4 if tcp else 1), 14: (INT, 1),
        15: (HEX, "ffff" if tcp else ""), 16: (HEX, "fff0" if tcp else ""), 17: (INT, 2), 18: (INT, 0),
        19: (INT, 2), 20: (INT, 0), 21: (HEX, ""), 22: (INT, 126)})

# IPv6: one destination-mask UDP profile, one source-mask profile without protocol.
SIXTY_FOUR = "ffffffffffffffff0000000000000000"
for pid, state, proto, name in ((1, 2, 3, "v6-udp"), (2, 3, 1, "v6-src")):
    udp = proto == 3
    acl_row(ACL_PROFILE + ".4.1", pid, {
        2: (INT, 2), 3: (INT, 2), 4: (INT, state), 5: (HEX, SIXTY_FOUR if state == 3 else ""),
        6: (HEX, SIXTY_FOUR if state == 2 else ""), 7: (INT, 1), 8: (INT, 2), 9: (INT, 254),
        10: (STR, name), 11: (INT, proto), 12: (INT, 1), 13: (INT, 2 if udp else 1),
        14: (HEX, ""), 15: (HEX, "ffff" if udp else ""), 16: (INT, 1)})
    acl_row(EGRESS_PROFILE + ".3.1", pid, {
        2: (INT, 1), 3: (STR, "e" + name), 4: (INT, 2), 5: (INT, state),
        6: (HEX, SIXTY_FOUR if state == 3 else ""), 7: (HEX, SIXTY_FOUR if state == 2 else ""),
        8: (INT, proto), 9: (INT, 1), 10: (INT, 1), 11: (INT, 2 if udp else 1), 12: (HEX, ""),
        13: (HEX, "ffff" if udp else ""), 14: (INT, 126)})

# Packet content: chunk 1 alone, chunks 1 and 3.
for pid, chunks, name in ((1, {1: (2, "0f00")}, "pc-one"), (2, {1: (0, "ffffffff"), 3: (31, "ff00ff00")}, "pc-two")):
    columns = {14: (INT, 1), 15: (INT, 2), 16: (INT, 254), 17: (STR, name)}
    for chunk in range(1, 5):
        value, mask = chunks.get(chunk, (0, ""))
        base = 2 + 3 * (chunk - 1)
        columns[base] = (INT, 1 if chunk in chunks else 2)
        columns[base + 1] = (INT, value)
        columns[base + 2] = (HEX, mask)
    acl_row(ACL_PROFILE + ".8.1", pid, columns)
