# Diagnostics windows: ARP spoofing prevention, transceiver DDM and the
# MAC-based authentication counters. Writable values keep what a SET gives
# them; the simulated switch creates no rows.
COUNTER, GAUGE = "65", "66"


def diag_ports(*ports):
    data = bytearray(96)
    for unit, port in ports:
        bit = (unit - 1) * 64 + port - 1
        data[bit // 8] |= 0x80 >> (bit % 8)
    return data.hex().upper()


# Index columns are not served (not accessible).
# ARP spoofing prevention: gateway 10.90.90.254 with its MAC on ports 1-4 of unit 1.
ARP_SPOOF = "1.3.6.1.4.1.171.12.62.3.1.1"
arp_index = "10.90.90.254.0.17.34.51.68.85"
put("%s.3.%s" % (ARP_SPOOF, arp_index), HEX, diag_ports((1, 1), (1, 2), (1, 3), (1, 4)), writable=True)
put("%s.4.%s" % (ARP_SPOOF, arp_index), INT, 1, writable=True)

# DDM: traps enabled, log disabled.
DDM = "1.3.6.1.4.1.171.12.72"
put(DDM + ".1.1.0", INT, 1, writable=True)
put(DDM + ".1.2.0", INT, 2, writable=True)

# Measured values of the two optical uplinks of unit 1.
for port, values in ((25, ("35.2", "3.30", "6.10", "0.501", "0.402")),
                     (26, ("36.0", "3.29", "5.95", "0.498", "0.000"))):
    for column, text in enumerate(values, start=2):
        put("%s.2.1.1.1.%d.%d" % (DDM, column, port), STR, text)

# Thresholds in thousandths (-1: none) per port and type (1 temperature ... 5 RX power).
for port, kind, texts in ((25, 1, ("75000", "-40000", "70000", "-1")),
                          (25, 2, ("3600", "3000", "3500", "3100")),
                          (26, 1, ("75000", "-40000", "-1", "-1"))):
    for column, text in enumerate(texts, start=2):
        put("%s.3.1.1.1.%d.%d.%d" % (DDM, column, port, kind), STR, text, writable=True)

# Per-port DDM state and shutdown action of the uplinks.
for port, state, shutdown in ((25, 1, 3), (26, 2, 1)):
    put("%s.3.2.2.1.1.%d" % (DDM, port), INT, state, writable=True)
    put("%s.3.2.2.1.2.%d" % (DDM, port), INT, shutdown, writable=True)

# MAC-based authentication: one host, 00-1E-58-A1-B2-C3 on port 5.
MBA_HOST = "0.30.88.161.178.195.5"
MBA_DIAG = "1.3.6.1.4.1.171.12.3.6.3.1"
for column in range(1, 19):
    put("%s.%d.%s" % (MBA_DIAG, column, MBA_HOST), COUNTER, 3 * column)
MBA_EAPOL = "1.3.6.1.4.1.171.12.3.6.2.1"
for column, value in enumerate((42, 40, 2, 1, 4, 12, 4, 10, 0, 0), start=1):
    put("%s.%d.%s" % (MBA_EAPOL, column, MBA_HOST), COUNTER, value)
put("%s.11.%s" % (MBA_EAPOL, MBA_HOST), GAUGE, 2)
put("%s.12.%s" % (MBA_EAPOL, MBA_HOST), HEX, "001E58A1B2C3")
