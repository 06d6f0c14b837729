#!/usr/bin/env python3
"""Writes sim/data/public.snmprec, the simulated VQR-7480 stack, sorted by OID.

The LED strings are easier to read and change here, byte by byte, than as
long hex strings in the data file. Run it after changing anything below:

    python3 sim/gen-snmprec.py
"""
import json
import os
import sys

INT, STR, HEX, OID, TICKS = "2", "4", "4x", "6", "67"
IPADDR, COUNTER, GAUGE, COUNTER64 = "64", "65", "66", "70"

records = {}


def put(oid, tag, value, writable=False):
    if writable:
        # snmpsim's writecache module keeps SET values in memory for as long as it runs.
        if "," in str(value):
            raise ValueError("writecache values cannot hold commas: " + oid)
        if tag == HEX:
            # writecache takes hex octets as "hexvalue" under the plain string tag.
            records[oid] = (STR + ":writecache", "hexvalue=" + str(value))
        else:
            records[oid] = (tag + ":writecache", "value=" + str(value))
    else:
        records[oid] = (tag, str(value))


# ---- system group
put("1.3.6.1.2.1.1.1.0", STR, "VQR-7480-28TC Gigabit Stackable Managed Switch")
put("1.3.6.1.2.1.1.2.0", OID, "1.3.6.1.4.1.171.10.118.5")
put("1.3.6.1.2.1.1.3.0", TICKS, "8640123")
put("1.3.6.1.2.1.1.4.0", STR, "lab-admin", writable=True)
put("1.3.6.1.2.1.1.5.0", STR, "vqr-stack-1", writable=True)
put("1.3.6.1.2.1.1.6.0", STR, "Lab rack 3", writable=True)
put("1.3.6.1.2.1.1.7.0", INT, 72)

# ---- stacking
STACK = "1.3.6.1.4.1.171.12.11.1.9"
put(STACK + ".6.0", INT, 1, writable=True)  # stacking mode: 1 enabled, 2 disabled
# unit information window: stacking version, max. supported units, number of units
put(STACK + ".1.0", INT, 2)
put(STACK + ".2.0", INT, 12)
put(STACK + ".3.0", INT, 2)

# ---- temperature control settings: trap state, log state (1 enabled, 2 disabled)
TEMPERATURE = "1.3.6.1.4.1.171.12.11.1.12"
put(TEMPERATURE + ".1.0", INT, 1, writable=True)
put(TEMPERATURE + ".2.0", INT, 2, writable=True)

# ---- PoE system settings: power limit (W), disconnect method (1 denyNextPort,
# 2 denyLowPriorityPort), LED mode (1 normal, 2 poe), legacy PD (1 enabled, 2 disabled)
POE = "1.3.6.1.4.1.171.12.24.1"
put(POE + ".1.0", INT, 370, writable=True)
put(POE + ".2.0", INT, 1, writable=True)
put(POE + ".4.0", INT, 1, writable=True)
put(POE + ".6.0", INT, 2, writable=True)

# ---- spanning tree version: 0 stp, 1 rstp, 2 mstp
put("1.3.6.1.4.1.171.12.15.1.2.0", INT, 1, writable=True)


# ---- front-panel LED strings, one byte per LED position; unset bytes are 0
def led_string(length, values):
    data = bytearray(length)
    for index, value in values.items():
        data[index] = value
    return data.hex().upper()


def port_byte(port):
    return 31 + port


# Unit 1, VQR-7480-28TC, master. 60 bytes cover every byte a 28-port view reads.
unit1 = {
    1: 0x01,  # power: green
    3: 0x02,  # console: green, cable connected
    7: 0x03,  # both stacking links up
    9: 0x01,  # management port: link
    port_byte(1): 0x03,  # green link
    port_byte(2): 0x01,  # orange link
    port_byte(5): 0x03,
    port_byte(12): 0x02,
    port_byte(21): 0x23,  # combo: copper, green
    port_byte(22): 0x03,  # combo: fiber, green
    port_byte(24): 0x62,  # combo: copper, orange
    port_byte(25): 0x04,  # uplink: green
}

# Unit 2, VQR-7480-52P, backup master, LEDs in link mode. 84 bytes for a 52-port view.
unit2 = {
    1: 0x01,  # power: green
    2: 0x04,  # RPS: green
    6: 0x02,  # SD card: green
    7: 0x02,  # first stacking link up
    8: 0x02,  # link-mode LED on
    9: 0x05,  # management port: red
    port_byte(1): 0x03,
    port_byte(3): 0x03,
    port_byte(10): 0x01,
    port_byte(48): 0x03,
    port_byte(49): 0x04,  # uplink: green
    port_byte(50): 0x07,  # uplink: orange link, black LED
}

# Unit 3, VQR-7480-28PC, slave, LEDs in PoE mode.
unit3 = {
    1: 0x01,
    7: 0x01,  # second stacking link up
    8: 0x03,  # PoE-mode LED: green
    port_byte(1): 0x02,  # powered: green
    port_byte(2): 0x01,  # PoE fault: orange
    port_byte(8): 0x02,
    port_byte(26): 0x04,
}

MAC, START, RANGE, LED, CONTROL, CURRENT, VERSION, MODEL, PROM, FIRMWARE, HARDWARE, PRIORITY, USERSET, EXIST, BOX, SERIAL = (
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17)

units = [
    # unit, model, MAC, start port, port range, LEDs, control and current mode
    # (2 auto, 4 master, 5 slave, 6 backup-master), priority, serial number
    (1, "VQR-7480-28TC", "001A2B3C4D01", 1, 26, led_string(60, unit1), 2, 4, 32, "QB7480TC00001"),
    (2, "VQR-7480-52P", "001A2B3C4D41", 1, 50, led_string(84, unit2), 2, 6, 16, "QB7480P500002"),
    (3, "VQR-7480-28PC", "001A2B3C4D81", 1, 26, led_string(60, unit3), 2, 5, 8, "QB7480PC00003"),
]

# The index column (1) is not accessible, as in the agent's MIB.
UNIT_ENTRY = STACK + ".4.1"
LED_STATUS = "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2"
for unit, model, mac, start, span, led, control, current, priority, serial in units:
    def cell(column, tag, value, writable=False):
        put("%s.%d.%d" % (UNIT_ENTRY, column, unit), tag, value, writable)

    cell(MAC, HEX, mac)
    cell(START, INT, start)
    cell(RANGE, INT, span)
    cell(LED, HEX, led)
    cell(CONTROL, INT, control, writable=True)
    cell(CURRENT, INT, current)
    cell(VERSION, STR, "2.60.B015")
    cell(MODEL, STR, model)
    cell(PROM, STR, "1.00.B007")
    cell(FIRMWARE, STR, "2.60.B015")
    cell(HARDWARE, STR, "A1")
    cell(PRIORITY, INT, priority, writable=True)
    cell(USERSET, INT, 2)  # auto
    cell(EXIST, INT, 1)  # exist
    cell(BOX, INT, 13, writable=True)  # auto
    cell(SERIAL, STR, serial)
    put("%s.%d" % (LED_STATUS, unit), HEX, led)


# ---- PoE stacking control of the PoE units: power limit (W), disconnect
# method, LED mode (1 normal, 2 poe) as their LED strings above assume
def put_poe_unit_control():
    for unit, limit, method, led_mode in ((2, 740, 1, 1), (3, 370, 1, 2)):
        for column, value in ((2, limit), (3, method), (5, led_mode)):
            put("%s.11.1.%d.%d" % (POE, column, unit), INT, value, writable=True)


put_poe_unit_control()


# ---- one file per window group under sim/rows/, each run with put(), the
# tags above and `rows` (this folder) in scope, in name order; a file whose
# name starts with "_" is data the others read, not run
rows = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rows")
for name in sorted(os.listdir(rows)) if os.path.isdir(rows) else []:
    if name.endswith(".py") and not name.startswith("_"):
        path = os.path.join(rows, name)
        with open(path) as source:
            exec(compile(source.read(), path, "exec"), dict(globals()))


def oid_key(oid):
    return [int(arc) for arc in oid.split(".")]


here = os.path.dirname(os.path.abspath(__file__))

# ---- the tables whose rows the program creates and deletes (a RowStatus
# column, or a status column whose "invalid" removes the row): each becomes
# one subtree record served by sim/variation/rowstatus.py, its rows so far
# moved into the table file that module reads
sys.path.insert(0, here)
sys.dont_write_bytecode = True
from rowtables import row_status_tables, readable, writable  # noqa: E402

WIRE = {"integer": INT, "boolean": INT, "guage": GAUGE, "uinteger": GAUGE, "counter": GAUGE,
        "counter64": COUNTER64, "timeticks": TICKS, "ipaddress": IPADDR, "nsapaddr": IPADDR,
        "objectid": OID, "null": "5"}


def default_of(syntax, options, width):
    """A new row's value of a column its creating request did not give."""
    if options:
        return [INT, str(options[0][0])]
    tag = WIRE.get(syntax, STR)
    if tag in (INT, GAUGE, COUNTER64, TICKS):
        return [tag, "0"]
    if tag == IPADDR:
        return [tag, "0.0.0.0"]
    if tag == OID:
        return [tag, "0.0"]
    if tag == "5":
        return [tag, ""]
    if syntax in ("displaystr", "inetaddress"):
        return [HEX, ""]  # no name, no address: not as many zero octets as the longest text so far
    size = {"macaddress": 6, "ipv6address": 16, "double": 8, "bcdatetime": 8}.get(syntax, width)
    return [HEX, "00" * size]


# Octet strings whose size the syntax fixes or bounds: a longer or shorter
# value is refused with wrongLength, as an agent refuses it.
SIZES = {"displaystr": (0, 255), "inetaddress": (0, 255), "macaddress": (6, 6), "ipv6address": (16, 16)}


def plain(record):
    """(tag, value) of a record as the data file would hold it without writecache."""
    tag, value = record
    if tag.endswith(":writecache"):
        tag = tag.split(":")[0]
        if value.startswith("hexvalue="):
            return HEX, value[len("hexvalue="):], True
        return tag, value[len("value="):], True
    return tag, value, False


row_tables = []
by_entry = {}
for table in row_status_tables(os.path.dirname(here)):
    syntax, access, options = table["columns"][table["status"]]
    if not writable(access):
        continue  # rows the switch makes itself
    table["cells"] = {}
    by_entry[table["entry"]] = table
    row_tables.append(table)

for oid in list(records):
    parts = oid.split(".")
    for n in range(len(parts) - 2, 0, -1):
        table = by_entry.get(".".join(parts[:n]))
        if table:
            table["cells"][oid] = plain(records.pop(oid))
            break

specs = []
for table in row_tables:
    entry = table["entry"]
    cells, widths, seen = [], {}, {}
    for oid in sorted(table["cells"], key=oid_key):
        tag, value, was_writable = table["cells"][oid]
        column = int(oid[len(entry) + 1:].split(".")[0])
        if tag == STR:
            # Hex keeps every cell a plain "oid|tag|value" line whatever the text holds.
            tag, value = HEX, value.encode().hex().upper()
        cells.append("%s|%s|%s" % (oid, tag, value))
        seen.setdefault(column, set()).add(tag.rstrip("x"))
        if tag == HEX:
            widths[column] = max(widths.get(column, 0), len(value) // 2)
        if was_writable:
            seen.setdefault(-column, set())
    columns = {}
    for column in sorted(set(table["columns"]) | {abs(c) for c in seen}):
        syntax, access, options = table["columns"].get(column, ("octetstr", {"readonly"}, None))
        if column == table["status"] and table["invalid"] is not None:
            # A row made by a write is valid (permanent) until set invalid.
            options = sorted(options, key=lambda o: (o[1] not in ("valid", "permanent"), o[0] == table["invalid"]))
        columns[str(column)] = {
            "types": sorted(seen.get(column, set()) | {WIRE.get(syntax, STR)}),
            "read": readable(access) or column in seen,
            "write": writable(access) or -column in seen,
            "default": default_of(syntax, options, widths.get(column, 0)),
        }
        if syntax in SIZES:
            columns[str(column)]["size"] = list(SIZES[syntax])
    specs.append({"name": table["name"], "entry": entry, "status": table["status"], "invalid": table["invalid"],
                  "columns": columns, "keys": table["keys"], "rows": cells})
    records[entry] = (":rowstatus", table["name"])

with open(os.path.join(here, "data", "public.rows.json"), "w") as out:
    # One table a line, then its rows one a line: diffs show which rows changed.
    parts = []
    for spec in specs:
        rows = spec.pop("rows")
        parts.append(json.dumps(spec, sort_keys=True)[:-1] + ', "rows": [\n' +
                     ",\n".join(json.dumps(r) for r in rows) + "\n]}")
    out.write("[\n" + ",\n".join(parts) + "\n]\n")

with open(os.path.join(here, "data", "public.snmprec"), "w") as out:
    for oid in sorted(records, key=oid_key):
        tag, value = records[oid]
        out.write("%s|%s|%s\n" % (oid, tag, value))
