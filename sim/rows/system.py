# Time, summer time, time ranges, the system log, multiple configurations,
# SMTP, telnet and web, equipment and probe information.

SYS_IPADDR = "64"


def sys_name_index(name):
    # a DisplayString index: its length, then its characters
    return ".".join([str(len(name))] + [str(ord(c)) for c in name])


# ---- current time: capacity bits (systemTime, SNTP, SummerTime,
# realTimeClock), the clock as DateAndTime (2026-12-14,18:30:0.0,+0:0),
# clock reset on reboot (1 true, 2 false)
TIME = "1.3.6.1.4.1.171.12.10"
put(TIME + ".1.0", HEX, "F0")
put(TIME + ".2.0", HEX, "07EA0C0E121E00002B0000", writable=True)
put(TIME + ".3.0", INT, 2)

# ---- summer time: state (0 disabled, 1 repeating, 2 annual), offset in
# minutes, repeat start and end (week, weekday in two octets, month, hour,
# minute: 2nd Sunday of March 2:00 to the last Sunday of October 3:00),
# annual start and end (day, month, hour, minute)
SUMMER = TIME + ".12"
put(SUMMER + ".1.0", INT, 1, writable=True)
put(SUMMER + ".2.0", INT, 60, writable=True)
put(SUMMER + ".3.0", HEX, "020001030200", writable=True)
put(SUMMER + ".4.0", HEX, "FF00010A0300", writable=True)
put(SUMMER + ".5.0", HEX, "1F030200", writable=True)
put(SUMMER + ".6.0", HEX, "1B0A0300", writable=True)

# ---- time ranges: week days, start and end time, row status, by name
TIME_RANGE = "1.3.6.1.4.1.171.12.50.3.1.1"
WORK = sys_name_index("work")
put("%s.2.%s" % (TIME_RANGE, WORK), STR, "Mon Tue Wed Thu Fri", writable=True)
put("%s.3.%s" % (TIME_RANGE, WORK), STR, "08:00:00", writable=True)
put("%s.4.%s" % (TIME_RANGE, WORK), STR, "18:00:00", writable=True)
put("%s.5.%s" % (TIME_RANGE, WORK), INT, 1, writable=True)

# ---- syslog server 1: facility local0, severity informational (3), UDP
# port, state enabled (3), row status active, address type ipv4, address
SYSLOG = "1.3.6.1.4.1.171.12.12.2.1"
for column, tag, value in ((3, INT, 0), (4, INT, 3), (5, INT, 514), (6, INT, 3), (7, INT, 1), (8, INT, 1),
                           (9, HEX, "0A5A5A0A")):
    put("%s.%d.1" % (SYSLOG, column), tag, value, writable=True)

# ---- log save: method (1 time-interval, 2 on-demand, 3 log-trigger), interval
LOG_SAVE = "1.3.6.1.4.1.171.12.12.3"
put(LOG_SAVE + ".1.0", INT, 2, writable=True)
put(LOG_SAVE + ".2.0", INT, 30, writable=True)

# ---- multiple configurations: the last action of each (4 none)
MULTI_CONFIG = "1.3.6.1.4.1.171.12.1.2.8.4.1"
for config in (1, 2):
    put("%s.2.%d" % (MULTI_CONFIG, config), INT, 4, writable=True)

# ---- SMTP: state enabled (3), server, port, own address, test subject and
# content, send test message (2 noAction), last test status (1 success)
SMTP = "1.3.6.1.4.1.171.12.29"
put(SMTP + ".1.1.0", INT, 3, writable=True)
put(SMTP + ".1.2.0", SYS_IPADDR, "10.90.90.25", writable=True)
put(SMTP + ".1.3.0", INT, 25, writable=True)
put(SMTP + ".1.4.0", STR, "switch@lab.example", writable=True)
put(SMTP + ".1.5.0", STR, "Test mail", writable=True)
put(SMTP + ".1.6.0", STR, "Hello from the stack", writable=True)
put(SMTP + ".1.7.0", INT, 2, writable=True)
put(SMTP + ".2.1.0", INT, 1)

# ---- telnet (2 disabled, 3 enabled) and web (1 enabled, 2 disabled) servers
TCP_WEB = "1.3.6.1.4.1.171.11.118.5.2.1.2"
put(TCP_WEB + ".14.1.0", INT, 3, writable=True)
put(TCP_WEB + ".14.2.0", INT, 23, writable=True)
put(TCP_WEB + ".17.1.0", INT, 1, writable=True)
put(TCP_WEB + ".17.2.0", INT, 80, writable=True)

# ---- equipment: capacity, topology (2 duplex-chain), force master role
# (2 disabled); the stacking mode is the stacking group's
put("1.3.6.1.4.1.171.12.11.1.1.0", STR, "Fan Redundant Power Stacking")
put(STACK + ".5.0", INT, 2)
put(STACK + ".7.0", INT, 2, writable=True)

# ---- RMON probe: capabilities, software and hardware revision, reset control (1 running)
PROBE = "1.3.6.1.2.1.16.19"
put(PROBE + ".1.0", HEX, "FE00")
put(PROBE + ".2.0", STR, "Build 2.60.017")
put(PROBE + ".3.0", STR, "A1")
put(PROBE + ".5.0", INT, 1, writable=True)
