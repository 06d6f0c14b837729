# Runs last (name order): fills in what the generic menu windows read and no
# other rows file gave, from the dump of their definition tables
# (_menu_defs.py): every missing scalar of a settings window or page, and two
# rows for every table that has none yet. Values follow each variable's
# syntax (an enumeration takes one of its own values) and are writable where
# the variable is. Nothing another file put is changed.
import struct

_defs = {}
exec(open(os.path.join(rows, "_menu_defs.py")).read(), _defs)
COMMAND_TABLES = _defs["COMMAND_TABLES"]
DEFINITION_TABLES = _defs["DEFINITION_TABLES"]

NULL = "5"

# Every OID that has a record at or below it, so that "does this column hold
# rows" is one look-up; kept up to date as rows are added here.
_held = set()


def _hold(oid):
    parts = oid.split(".")
    for n in range(1, len(parts) + 1):
        _held.add(".".join(parts[:n]))


for _oid in list(records):
    _hold(_oid)


def _add(oid, tag, value, writable):
    if oid in records:
        return
    put(oid, tag, value, writable=writable)
    _hold(oid)


def _readable(access):
    names = access.split("|")
    return "invalid" not in names and ("readonly" in names or "readwrite" in names)


def _writable(access):
    names = access.split("|")
    return "invalid" not in names and ("readwrite" in names or "writeonly" in names)


def _served(access):
    return _readable(access) or _writable(access)


def _text(label, row):
    """Short readable text from the variable's label: 'System Name' -> 'system-name-1'."""
    words = [w for w in "".join(c if c.isalnum() else " " for c in label.lower()).split() if w][:2]
    return "-".join(words or ["text"])[:14] + "-%d" % (row + 1)


def _double(number):
    return struct.pack("<d", number).hex().upper()


def _is_port_list(label):
    text = label.lower()
    return "port" in text and ("list" in text or "member" in text or "ports" in text or "map" in text)


def value_of(var, row):
    """(tag, value) for one variable in row 0 or 1 (scalars: row 0)."""
    oid, label, syntax, access, options = var
    writable = _writable(access)
    if options:
        if "row status" in label.lower() and 1 in options:
            choice = 1
        else:
            choice = options[row % len(options)]
        if isinstance(choice, int):
            return INT, choice
        return STR, choice
    if syntax in ("integer", "int8", "int16", "uint8", "uint16", "bool8", "bool16"):
        return INT, row + 1
    if syntax == "boolean":
        return INT, 1
    if syntax in ("counter", "guage", "uinteger"):
        # A value the program writes goes out as a Gauge32.
        tag = GAUGE if writable or syntax != "counter" else COUNTER
        return tag, 1200 + 37 * row
    if syntax == "counter64":
        return COUNTER64, 5000000000 + 1234567 * row
    if syntax == "timeticks":
        return TICKS, 8640000 + 360000 * row
    if syntax == "displaystr":
        return STR, _text(label, row)
    if syntax in ("octetstr", "bitstr", "opaque", "bitlist"):
        if _is_port_list(label):
            return HEX, "F000000000000000" if row == 0 else "0F00000000000000"
        return HEX, "0A0B0C%02X" % (row + 1)
    if syntax == "objectid":
        return OID, "1.3.6.1.4.1.171.10.118.5"
    if syntax in ("ipaddress", "nsapaddr"):
        return IPADDR, "10.90.90.%d" % (row + 1)
    if syntax == "macaddress":
        return HEX, "001A2B3C4E%02X" % (row + 1)
    if syntax == "ipv6address":
        return HEX, "20010DB8000000000000000000%06X" % (row + 1)
    if syntax == "inetaddress":
        return HEX, "0A5A5A%02X" % (row + 1)
    if syntax == "datetime":
        return HEX, "07EA0C0E0A1E%02X002B0000" % row
    if syntax == "double":
        return HEX, _double(1.5 + row)
    if syntax == "bcdatetime":
        return HEX, _double(46005.5 + row)
    if syntax == "null":
        return NULL, ""
    return INT, row + 1


def key_parts(var, row, last):
    """The sub-identifiers a key part adds to the instance, and the value it shows."""
    oid, label, syntax, access, options = var
    implied = "implied" in access.split("|")
    if options:
        choice = options[row % len(options)]
        if isinstance(choice, int):
            return [choice], (INT, choice)
        octets = list(choice.encode())
        return ([] if last and implied else [len(octets)]) + octets, (STR, choice)
    if syntax in ("ipaddress", "nsapaddr"):
        return [10, 90, 90, row + 1], (IPADDR, "10.90.90.%d" % (row + 1))
    if syntax == "inetaddress":
        return [4, 10, 90, 90, row + 1], (HEX, "0A5A5A%02X" % (row + 1))
    if syntax == "macaddress":
        mac = [0x00, 0x1A, 0x2B, 0x3C, 0x4E, row + 1]
        return mac, (HEX, "".join("%02X" % b for b in mac))
    if syntax == "ipv6address":
        address = [0x20, 0x01, 0x0D, 0xB8] + [0] * 11 + [row + 1]
        return address, (HEX, "".join("%02X" % b for b in address))
    if syntax == "displaystr":
        text = _text(label, row)
        octets = list(text.encode())
        return ([] if last and implied else [len(octets)]) + octets, (STR, text)
    if syntax in ("octetstr", "bitstr", "opaque", "bitlist"):
        octets = [0x0A, 0x0B, row + 1]
        return [len(octets)] + octets, (HEX, "".join("%02X" % b for b in octets))
    if syntax == "objectid":
        arcs = [1, 3, 6, 1, row + 1]
        return ([] if last and implied else [len(arcs)]) + arcs, (OID, ".".join(map(str, arcs)))
    if syntax in ("counter64", "double", "bcdatetime"):
        return [0, row + 1], (COUNTER64, row + 1)
    if syntax == "datetime":
        stamp = [0x07, 0xEA, 12, 14, 10, 30, row, 0, 0x2B, 0, 0]
        return stamp, (HEX, "".join("%02X" % b for b in stamp))
    if syntax == "timeticks":
        return [100 * (row + 1)], (TICKS, 100 * (row + 1))
    # integers, counters, gauges: small numbers, as ports and VLANs are
    return [row + 1], (INT, row + 1)


def fill_scalars(table, instance_oid):
    for var in DEFINITION_TABLES[table]:
        oid, label, syntax, access, options = var
        if not oid.strip() or not _served(access):
            continue
        tag, value = value_of(var, 0)
        _add(instance_oid(oid), tag, value, _writable(access))


def _has_rows(variables, keys):
    """Whether a value column holds an instance (a key column may be another
    table's, as the bridge port number is)."""
    columns = [v[0].strip() for v in variables[keys:] if v[0].strip() and _served(v[3])]
    return any(c in _held for c in columns or [v[0].strip() for v in variables if v[0].strip()])


def fill_table(table, keys):
    variables = DEFINITION_TABLES[table]
    if _has_rows(variables, keys):
        return
    for row in (0, 1):
        suffix = []
        shown = {}
        for k, var in enumerate(variables[:keys]):
            parts, value = key_parts(var, row, k == keys - 1)
            suffix += parts
            shown[k] = value
        index = ".".join(map(str, suffix)) if suffix else str(row + 1)
        for n, var in enumerate(variables):
            oid, label, syntax, access, options = var
            if not oid.strip() or not _served(access):
                continue
            tag, value = shown[n] if n in shown else value_of(var, row)
            _add(oid.strip() + "." + index, tag, value, _writable(access) and n not in shown)


# Tables with more keys first: two tables over the same columns share rows,
# and an index built for more keys reads with fewer too.
for handler, page, family, item_type, keys, table in sorted(COMMAND_TABLES, key=lambda c: -c[4]):
    if table is None or table not in DEFINITION_TABLES:
        continue
    if item_type == 0:
        fill_scalars(table, lambda oid: oid + ".0")
    elif item_type == 1:
        fill_scalars(table, lambda oid: oid)
    else:
        fill_table(table, keys)
