"""The RowStatus tables of the definition tables, read from the C++ sources.

gen-snmprec.py calls row_status_tables() to learn which tables the program
creates and deletes rows in (a column whose options hold createAndGo or
destroy), their
columns, the syntax and access of each column and how an instance suffix
splits into key parts, so that sim/variation/rowstatus.py can serve them.
"""
import os
import re

_TABLE = re.compile(r"KvSNMPVarDef\s+(\w+)\[\]\s*=\s*\{(.*?)\n\};", re.S)
_ROW = re.compile(r'\{\s*"([^"]*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*(\w+)\s*,\s*([\w |]+?)\s*(?:,\s*&(\w+)\s*)?\}', re.S)
_SLOT = re.compile(r"\{\s*&(\w+)\s*,\s*Vocabulary::(\w+)\s*,")
_VOCABULARY = re.compile(r"KvOptionDef\s+(\w+)\[\]\s*=\s*\{(.*?)\};", re.S)
_OPTION = re.compile(r'\{\s*(-?\d+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*\}')
_USER = re.compile(r'\{\s*"\w+"\s*,\s*"(\w+)"\s*,\s*\w+\s*,\s*\d+\s*,\s*\d+\s*,\s*\{((?:\s*\{[^{}]*\}\s*,?)*)\s*\}\s*\}', re.S)
_KEYCOUNT = re.compile(r"\{\s*\w+\s*,\s*(\d+)\s*\}")


def _vocabularies(mibdefs):
    with open(os.path.join(mibdefs, "OptionVocabularies.cpp")) as source:
        text = source.read()
    return {name: [(int(v), n) for v, n in _OPTION.findall(body)] for name, body in _VOCABULARY.findall(text)}


def _tables(mibdefs, vocabularies):
    """{table name: [(oid, label, syntax, access set, options or None)]}"""
    tables = {}
    for name in sorted(os.listdir(mibdefs)):
        if not name.endswith(".cpp"):
            continue
        with open(os.path.join(mibdefs, name)) as source:
            text = source.read()
        lists = {local: vocabularies.get(vocabulary) for local, vocabulary in _SLOT.findall(text)}
        for table, body in _TABLE.findall(text):
            rows = []
            for oid, label, syntax, access, options in _ROW.findall(body):
                rows.append((oid.strip(), label, syntax, set(a.strip() for a in access.split("|")),
                             lists.get(options) if options else None))
            tables[table] = rows
    return tables


def _key_counts(index_file):
    """{table name: key count} from the test index of the definition tables."""
    counts = {}
    if not os.path.exists(index_file):
        return counts
    with open(index_file) as source:
        text = source.read()
    for table, users in _USER.findall(text):
        keys = [int(k) for k in _KEYCOUNT.findall(users)]
        if keys:
            counts[table] = max(keys)
    return counts


# Keys that name a VLAN: the switch has VLANs 1 to 4094 and makes no row for
# any other number.
_VLAN_KEY = re.compile(r"^(VLAN (ID|Index)|Private VLAN ID|Secondary VLAN ID|(Sub-Ring )?RAPS VLAN ID|Sub-VLAN|CVID|SVID)$")
VLAN_RANGE = (1, 4094)


def key_range(label, syntax):
    """The values a key part may take as (lowest, highest), or None for no bound."""
    if syntax in ("integer", "guage", "uinteger") and _VLAN_KEY.match(label.strip()):
        return VLAN_RANGE
    return None


def _is_status(options):
    # Tables whose rows only the switch makes offer active and destroy alone.
    return bool(options) and any((v, n.lower()) in ((4, "createandgo"), (6, "destroy")) for v, n in options)


def _invalid_value(options):
    """The value that removes a row of a table whose status column says valid or invalid (None: not such a column)."""
    for value, name in options or []:
        if name.lower() == "invalid":
            return value
    return None


def readable(access):
    return "invalid" not in access and ("readonly" in access or "readwrite" in access)


def writable(access):
    return "invalid" not in access and ("readwrite" in access or "writeonly" in access)


def row_status_tables(root):
    """[{entry, name, status, invalid, columns: {column: (syntax, access, options)},
    keys: [(column or None, syntax, implied, range or None)]}]; invalid is None for a RowStatus
    table, else the status value that removes a row; a key's range is (lowest, highest)"""
    mibdefs = os.path.join(root, "mibdefs")
    vocabularies = _vocabularies(mibdefs)
    tables = _tables(mibdefs, vocabularies)
    key_counts = _key_counts(os.path.join(root, "tests", "mibdefs", "DefinitionIndex.cpp"))

    entries = {}
    for table, rows in sorted(tables.items()):
        for oid, label, syntax, access, options in rows:
            if oid and _is_status(options):
                entry = oid.rsplit(".", 1)[0]
                entries.setdefault(entry, {"entry": entry, "name": table, "status": int(oid.rsplit(".", 1)[1]),
                                           "columns": {}, "keys": None, "invalid": None})
    # Tables whose rows come with a write to any column and go when the
    # status column is set to invalid (static filtering entries, routes).
    for table, rows in sorted(tables.items()):
        for oid, label, syntax, access, options in rows:
            entry = oid.rsplit(".", 1)[0]
            invalid = _invalid_value(options)
            if oid and invalid is not None and "readwrite" in access and entry not in entries:
                entries[entry] = {"entry": entry, "name": table, "status": int(oid.rsplit(".", 1)[1]),
                                  "columns": {}, "keys": None, "invalid": invalid}
    for table, rows in sorted(tables.items()):
        for position, (oid, label, syntax, access, options) in enumerate(rows):
            entry, _, column = oid.rpartition(".")
            if entry not in entries or not column.isdigit():
                continue
            columns = entries[entry]["columns"]
            seen = columns.get(int(column))
            if seen:
                # One table may show a column read-only that another writes.
                seen[1].update(access)
            else:
                columns[int(column)] = (syntax, set(access), options)
        # The key parts: the first rows of a table that shows the entry's
        # status column and is walked with keys (other tables may use its
        # columns as keys of their own).
        count = key_counts.get(table, 0)
        owners = {oid.rpartition(".")[0] for oid, _, _, _, _ in rows
                  if oid and oid.rpartition(".")[0] in entries
                  and oid == "%s.%d" % (oid.rpartition(".")[0], entries[oid.rpartition(".")[0]]["status"])}
        for entry in owners:
            keys = []
            for oid, label, syntax, access, options in rows[:count]:
                owner, _, column = oid.rpartition(".")
                keys.append((int(column) if owner == entry and column.isdigit() else None, syntax,
                             "implied" in access, key_range(label, syntax)))
            known = entries[entry]["keys"]
            if keys and (known is None or len(keys) > len(known)):
                entries[entry]["keys"] = keys
    return [entries[e] for e in sorted(entries, key=lambda e: [int(a) for a in e.split(".")])]
