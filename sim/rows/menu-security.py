# Rows of the Security and OAM menu windows that the generated fill cannot
# make meaningful: the 802.1X state the Security menu reads, sessions whose
# octet counters have passed 2^32, Japanese login page texts in Shift-JIS and
# the OAM capabilities of two ports.
GAUGE, COUNTER, COUNTER64 = "66", "65", "70"


def hex_of(text, encoding="ascii"):
    return text.encode(encoding).hex().upper()


# 802.1X enabled (1 enabled, 2 disabled): "Authentication Mode Settings" can
# be chosen.
put("1.0.8802.1.1.1.1.1.1.0", INT, 1, writable=True)

# Two supplicants, authenticated by the RADIUS server, still logged in.
SESSION = "1.0.8802.1.1.1.1.2.4.1"
MBA_SESSION = "1.3.6.1.4.1.171.12.3.6.4.1"
sessions = (
    # port, MAC, octets RX, octets TX, frames RX, frames TX, user
    (3, "00:1B:21:3A:4F:10", 5123456789, 4400000123, 4210377, 3987110, "alice"),
    (7, "00:1B:21:3A:4F:2C", 9876543210, 6543210987, 8123456, 7011234, "bob"),
)
for port, mac, rx, tx, frames_rx, frames_tx, user in sessions:
    mac_index = ".".join(str(int(part, 16)) for part in mac.split(":"))
    for table, index in ((SESSION, str(port)), (MBA_SESSION, "%s.%d" % (mac_index, port))):
        put("%s.1.%s" % (table, index), COUNTER64, rx)
        put("%s.2.%s" % (table, index), COUNTER64, tx)
        put("%s.3.%s" % (table, index), COUNTER, frames_rx)
        put("%s.4.%s" % (table, index), COUNTER, frames_tx)
        put("%s.5.%s" % (table, index), STR, "%08X" % (port * 4097))
        put("%s.6.%s" % (table, index), INT, 1)  # remoteAuthServer
        put("%s.7.%s" % (table, index), TICKS, 360000 * port)
        put("%s.8.%s" % (table, index), INT, 999)  # notTerminatedYet
        put("%s.9.%s" % (table, index), STR, user)

# JWAC login page texts: page 1 Japanese (Shift-JIS), page 2 English. Lines
# 1-5 hold the notice under the login box.
PAGE = "1.3.6.1.4.1.171.12.39.4.2.1"
pages = {
    1: ("shift_jis", ("ログイン", "ユーザー認証", "ユーザー名", "パスワード", "ログアウト",
                      "社内ネットワーク", "認証が必要です", "", "", "")),
    2: ("ascii", ("Login", "User Authentication", "User Name", "Password", "Logout",
                  "Corporate network", "Authentication required", "", "", "")),
}
for page, (encoding, texts) in pages.items():
    for column, text in enumerate(texts, start=2):
        put("%s.%d.%d" % (PAGE, column, page), HEX, hex_of(text, encoding), writable=True)

# Ethernet OAM on ports 1 and 2, both operational and active; the local port
# supports every function, the peer's bits come as 0x1E.
OAM = "1.3.6.1.2.1.158.1"
for port, local, peer in ((1, "0F", "1E"), (2, "0F", "0F")):
    put("%s.1.1.1.%d" % (OAM, port), INT, 1, writable=True)  # enabled
    put("%s.1.1.2.%d" % (OAM, port), INT, 9)  # operational
    put("%s.1.1.3.%d" % (OAM, port), INT, 2, writable=True)  # active
    put("%s.1.1.4.%d" % (OAM, port), GAUGE, 1518)
    put("%s.1.1.5.%d" % (OAM, port), GAUGE, 1)
    put("%s.1.1.6.%d" % (OAM, port), HEX, local)
    put("%s.2.1.1.%d" % (OAM, port), HEX, "00055D1A2B%02X" % (0x30 + port))
    put("%s.2.1.2.%d" % (OAM, port), STR, "VQR")
    put("%s.2.1.3.%d" % (OAM, port), GAUGE, 2)
    put("%s.2.1.4.%d" % (OAM, port), INT, 2)
    put("%s.2.1.5.%d" % (OAM, port), GAUGE, 1518)
    put("%s.2.1.6.%d" % (OAM, port), GAUGE, 1)
    put("%s.2.1.7.%d" % (OAM, port), HEX, peer)
