# Rows of the generic windows the menu opens, written from a dump of the
# definition tables their commands name: put_group() writes a scalar group,
# put_row() one table row, each value tagged by its variable's syntax and
# writable where the variable is.

# The dump of the definition tables (generated): (oid, label, syntax, access,
# options) per variable, in table order; an index part (oid " ") is kept so
# row numbers stay those of the table.
_dump = {}
exec(open(os.path.join(rows, "_menu_defs.py")).read(), _dump)
DEFINITION_TABLES = _dump["DEFINITION_TABLES"]

SYNTAX_TAGS = {"integer": INT, "displaystr": STR, "octetstr": HEX, "objectid": OID, "timeticks": TICKS}


def _variables(table, values):
    variables = [v for v in DEFINITION_TABLES[table] if v[0].strip()]
    for (oid, label, syntax, access, options), value in zip(variables, values):
        if value is not None:
            yield oid, SYNTAX_TAGS[syntax], value, access == "readwrite"


def put_group(table, values):
    """A scalar group: one value per variable in table order (None leaves it out)."""
    for oid, tag, value, writable in _variables(table, values):
        put(oid + ".0", tag, value, writable=writable)


def put_row(table, index, values, keys=0):
    """One table row under the instance index; the first keys values are index
    columns that the agent does not serve."""
    for column, (oid, tag, value, writable) in enumerate(_variables(table, values)):
        if column >= keys:
            put(oid + "." + index, tag, value, writable=writable)


# Basic Information Settings: console, 115200 baud, 8N1, logout after 10
# minutes, command logging disabled, broadcast ping reply enabled.
put_group("BasicInformationSettingsVarDefs", [2, 6, 8, "none", 1, 4, 2, 1])  # 1 enabled, 2 disabled

# Port Control Table, indexed by port and medium (1 copper): unit 1, ports
# 1-4 enabled (3) with auto-negotiation (2), except port 3 disabled (2) and
# port 4 fixed at 100 Mbps full (6); flow control off, learning on, MAC
# notify off, MDIX auto (1).
for port, admin, nway in ((1, 3, 2), (2, 3, 2), (3, 2, 2), (4, 3, 6)):
    put_row("PortControlVarDefs", "%d.1" % port, [port, 1, 1, admin, nway, 2, 3, 2, 1], keys=2)
