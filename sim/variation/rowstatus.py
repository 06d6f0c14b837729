#
# snmpsim variation module: conceptual rows that come and go as on a switch.
#
# Each table the program adds rows to is one subtree record in the data file,
#
#     <entry OID>|:rowstatus|<table name>
#
# and its columns, key layout and rows ("oid|tag|value" lines) are in the
# table file that sim/gen-snmprec.py writes beside the data (given to snmpsimd as
# --variation-module-options=rowstatus:<table file>). The RowStatus column
# works as an agent's does:
#   createAndGo (4)    a new row, active (1), with the values of the same
#                      request and a default by syntax for every other column
#   createAndWait (5)  a new row, notInService (2), made active by a later set
#   destroy (6)        the row is gone (also no error for a row that is not there)
#   active (1), notInService (2) on a missing row, create on an existing one:
#                      inconsistentValue; notReady (3) and other values: wrongValue
# A set of other columns of a row that does not exist, without a status in
# the same request, answers noCreation (noSuchName to SNMPv1). A row whose
# key is out of the key's range (VLANs 1 to 4094) is not made: wrongValue;
# an octet string longer or shorter than its syntax allows (a DisplayString
# over 255 octets, a MAC address of other than 6) is not written:
# wrongLength. SNMPv1 sees badValue for both. A table whose
# status column is of the older valid/invalid kind (static filtering
# entries, static routes) makes a row on a write to any of its columns and
# removes it when the status is set to invalid. Values are
# kept in memory until the simulator stops. Walks see rows in OID order,
# each step a binary search, however many rows a table holds.
#
# Every SET passes a check first, so that the simulator refuses what a
# switch's agent (Net-SNMP's snmpd here) refuses and writes nothing when it
# does: a SET with a community other than the write community answers noAccess;
# one to an object that is neither a table cell above nor a writable
# (writecache) record of the data file, a read-only scalar or an OID the
# data does not hold, notWritable; a value of another type than a writable
# record's, wrongType (SNMPv1 sees noSuchName, badValue for wrongType).
#
# Options: write=<community>,data=<data file>,tables=<table file>
#
import bisect
import hashlib
import json
import sys

from pyasn1.type import univ
from pysnmp.proto import rfc1902
from pysnmp.smi import error
from snmpsim import log
from snmpsim.grammar.snmprec import SnmprecGrammar
from snmpsim.record.snmprec import SnmprecRecord

ACTIVE, NOT_IN_SERVICE, NOT_READY, CREATE_AND_GO, CREATE_AND_WAIT, DESTROY = 1, 2, 3, 4, 5, 6

TYPES = {
    "2": rfc1902.Integer32,
    "4": rfc1902.OctetString,
    "5": univ.Null,
    "6": univ.ObjectIdentifier,
    "64": rfc1902.IpAddress,
    "65": rfc1902.Counter32,
    "66": rfc1902.Gauge32,
    "67": rfc1902.TimeTicks,
    "70": rfc1902.Counter64,
}


def make_value(tag, text):
    """A pyasn1 value from a data-file tag ("4x": hex octets) and its text."""
    if tag.endswith("x"):
        return TYPES[tag[:-1]](hexValue=text)
    kind = TYPES[tag]
    if kind is univ.Null:
        return kind("")
    if kind in (rfc1902.OctetString, univ.ObjectIdentifier, rfc1902.IpAddress):
        return kind(text)
    return kind(int(text))


def same_kind(kind, value):
    """value as kind's own class (SNMPv1 requests carry SNMPv1 classes)."""
    if kind in (rfc1902.OctetString, rfc1902.IpAddress):
        return kind(value.asOctets())
    if kind is univ.ObjectIdentifier:
        return kind(tuple(value))
    if kind is univ.Null:
        return kind("")
    return kind(int(value))


class Column(object):
    def __init__(self, spec):
        self.kinds = [TYPES[t] for t in spec["types"]]
        self.readable = spec["read"]
        self.writable = spec["write"]
        self.default = make_value(*spec["default"])
        self.size = spec.get("size")

    def fits(self, value):
        """False for an octet string of a size the column's syntax does not allow."""
        if self.size is None or not isinstance(value, univ.OctetString):
            return True
        return self.size[0] <= len(value.asOctets()) <= self.size[1]

    def accepts(self, value):
        return any(kind.tagSet == value.tagSet for kind in self.kinds)

    def convert(self, value):
        for kind in self.kinds:
            if kind.tagSet == value.tagSet:
                return same_kind(kind, value)
        raise ValueError(value)


def keys_in_range(keys, suffix):
    """False when a key part of the suffix is out of its range."""
    values = split_keys(keys, suffix)
    if values is None:
        return True  # refused as a suffix that does not split, elsewhere
    for (_, _, _, bounds), (_, value) in zip(keys, values):
        if bounds is not None and not bounds[0] <= int(value) <= bounds[1]:
            return False
    return True


def split_keys(keys, suffix):
    """The key values an instance suffix holds: [(column, pyasn1 value)] or None."""
    values = []
    at = 0
    for column, kind, implied, _ in keys:
        rest = suffix[at:]
        last = len(values) == len(keys) - 1
        if kind in ("integer", "boolean", "int8", "int16", "uint8", "uint16"):
            if not rest:
                return None
            value, used = rfc1902.Integer32(rest[0] if rest[0] < 2 ** 31 else rest[0] - 2 ** 32), 1
        elif kind in ("guage", "uinteger", "counter"):
            if not rest:
                return None
            value, used = rfc1902.Gauge32(rest[0]), 1
        elif kind == "timeticks":
            if not rest:
                return None
            value, used = rfc1902.TimeTicks(rest[0]), 1
        elif kind in ("ipaddress", "nsapaddr"):
            if len(rest) < 4:
                return None
            value, used = rfc1902.IpAddress(bytes(rest[:4])), 4
        elif kind in ("macaddress", "ipv6address", "datetime"):
            size = {"macaddress": 6, "ipv6address": 16, "datetime": 11}[kind]
            if len(rest) < size or any(b > 255 for b in rest[:size]):
                return None
            value, used = rfc1902.OctetString(bytes(rest[:size])), size
        elif kind == "objectid":
            if implied and last:
                value, used = univ.ObjectIdentifier(tuple(rest)), len(rest)
            elif rest and len(rest) > rest[0]:
                value, used = univ.ObjectIdentifier(tuple(rest[1:1 + rest[0]])), 1 + rest[0]
            else:
                return None
        else:  # octet strings: a length, then the octets (no length when implied and last)
            if implied and last:
                octets, used = rest, len(rest)
            elif rest and len(rest) > rest[0]:
                octets, used = rest[1:1 + rest[0]], 1 + rest[0]
            else:
                return None
            if any(b > 255 for b in octets):
                return None
            value = rfc1902.OctetString(bytes(octets))
        values.append((column, value))
        at += used
    return values if at == len(suffix) else None


class Table(object):
    def __init__(self, spec):
        self.name = spec["name"]
        self.entry = tuple(int(a) for a in spec["entry"].split("."))
        self.status = spec["status"]
        self.invalid = spec.get("invalid")
        self.columns = dict((int(c), Column(s)) for c, s in spec["columns"].items())
        self.served = sorted(c for c, column in self.columns.items() if column.readable)
        self.keys = spec["keys"] or []
        self.rows = {}
        # Per served column, the suffixes of the rows that hold it, sorted.
        self.order = dict((c, []) for c in self.served)
        rows = {}
        for line in spec["rows"]:
            oid, tag, value = line.split("|", 2)
            arcs = tuple(int(a) for a in oid.split("."))[len(self.entry):]
            rows.setdefault(arcs[1:], {})[arcs[0]] = make_value(tag, value)
        for suffix, row in rows.items():
            self.put(suffix, row)

    def put(self, suffix, row):
        self.rows[suffix] = row
        for column in row:
            if column in self.order:
                cells = self.order[column]
                at = bisect.bisect_left(cells, suffix)
                if at == len(cells) or cells[at] != suffix:
                    cells.insert(at, suffix)

    def remove(self, suffix):
        row = self.rows.pop(suffix)
        for column in row:
            if column in self.order:
                cells = self.order[column]
                at = bisect.bisect_left(cells, suffix)
                if at < len(cells) and cells[at] == suffix:
                    del cells[at]

    def new_row(self, suffix):
        row = dict((c, column.default) for c, column in self.columns.items() if column.readable or column.writable)
        for column, value in split_keys(self.keys, suffix) or []:
            if column in self.columns and self.columns[column].readable:
                row[column] = self.columns[column].convert(value) if self.columns[column].accepts(value) else value
        return row

    def get(self, oid):
        rel = tuple(oid[len(self.entry):])
        if not rel or rel[0] not in self.columns or not self.columns[rel[0]].readable:
            return None
        row = self.rows.get(rel[1:])
        return row.get(rel[0]) if row is not None else None

    def next(self, oid):
        """(OID, value) of the first served cell after oid, or None."""
        oid = tuple(oid)
        if oid[:len(self.entry)] != self.entry:
            if oid > self.entry:
                return None
            rel = ()
        else:
            rel = oid[len(self.entry):]
        start = bisect.bisect_left(self.served, rel[0]) if rel else 0
        for column in self.served[start:]:
            cells = self.order[column]
            if rel and column == rel[0]:
                at = bisect.bisect_right(cells, rel[1:])
            else:
                at = 0
            if at < len(cells):
                suffix = cells[at]
                return self.entry + (column,) + suffix, self.rows[suffix][column]
        return None


def parse_options(text):
    options = dict(part.split("=", 1) for part in (text or "").split(",") if "=" in part)
    for name in ("write", "data", "tables"):
        if not options.get(name):
            raise ValueError("rowstatus: option %s= missing (write=<community>,data=<file>,tables=<file>)" % name)
    return options


def writable_records(path):
    """{OID: an empty value of its type} of the data file's writable records."""
    records = {}
    with open(path) as source:
        for line in source:
            oid, tag, _ = line.rstrip("\n").split("|", 2)
            if tag.endswith(":writecache"):
                kind, _ = SnmprecRecord.unpackTag(tag.split(":")[0])
                records[tuple(int(a) for a in oid.split("."))] = SnmprecGrammar.tagMap[kind]()
    return records


def init(**context):
    options = parse_options(context["options"])
    moduleContext["tables"] = {}
    moduleContext["lengths"] = set()
    # snmpsimd registers each community's data under the MD5 of its name (and,
    # up to 32 characters, the name itself) as the context of the request.
    write = options["write"].encode()
    moduleContext["writers"] = {write, hashlib.md5(write).hexdigest().encode()}
    moduleContext["scalars"] = writable_records(options["data"])
    with open(options["tables"]) as source:
        specs = json.load(source)
    for spec in specs:
        table = Table(spec)
        moduleContext["tables"][table.entry] = table
        moduleContext["lengths"].add(len(table.entry))
    guard_writes()
    log.msg("rowstatus: %d tables, %d writable scalars" % (len(moduleContext["tables"]), len(moduleContext["scalars"])))


def guard_writes():
    """Puts check_set in front of every SET snmpsimd serves.

    Records without a variation module never reach one on a SET, nor do OIDs
    past the last record, so the check sits where every SET passes: the
    data file controller of the snmpsimd script.
    """
    controller = getattr(sys.modules.get("__main__"), "MibInstrumController", None)
    if controller is None or not hasattr(controller, "writeVars"):
        log.msg("rowstatus: snmpsimd without MibInstrumController.writeVars; SETs cannot be checked")
        sys.exit(1)
    original = controller.writeVars

    def writeVars(self, varBinds, acInfo=None):
        check_set(varBinds, acInfo)
        return original(self, varBinds, acInfo)

    controller.writeVars = writeVars


def check_set(varbinds, acInfo):
    """Raises the error an agent answers to this SET; else applies its table cells."""
    engine = acInfo[1] if acInfo else None
    if engine is None:
        raise error.GenError(name=varbinds[0][0] if varbinds else (), idx=0)
    request = engine.observer.getExecutionContext("rfc3412.receiveMessage:request")
    if request["contextName"].asOctets() not in moduleContext["writers"]:
        raise error.NoAccessError(name=varbinds[0][0] if varbinds else (), idx=0)
    for index, (oid, value) in enumerate(varbinds):
        oid = tuple(oid)
        if table_of(oid) is not None:
            continue
        kind = moduleContext["scalars"].get(oid)
        if kind is None:
            raise error.NotWritableError(name=oid, idx=index)
        if not kind.isSameTypeWith(value):
            raise error.WrongTypeError(name=oid, idx=index)
    plan_request(varbinds)


def table_of(oid):
    tables = moduleContext["tables"]
    for length in moduleContext["lengths"]:
        table = tables.get(tuple(oid[:length]))
        if table is not None and len(oid) > length:
            return table
    return None


def plan_request(varbinds):
    """Checks every var-bind of one SET that falls in a table, then applies them all; raises the first error."""
    groups = {}
    for index, (oid, value) in enumerate(varbinds):
        oid = tuple(oid)
        table = table_of(oid)
        if table is None:
            continue
        column, suffix = oid[len(table.entry)], oid[len(table.entry) + 1:]
        spec = table.columns.get(column)
        if spec is None or not spec.writable:
            raise error.NotWritableError(name=oid, idx=index)
        if not spec.accepts(value):
            raise error.WrongTypeError(name=oid, idx=index)
        if not spec.fits(value):
            raise error.WrongLengthError(name=oid, idx=index)
        if not suffix:
            raise error.NoCreationError(name=oid, idx=index)
        group = groups.setdefault((table.entry, suffix), {"table": table, "status": None, "cells": []})
        if column == table.status and table.invalid is not None:
            group["status"] = (int(value), index, oid)
            group["cells"].append((column, spec.convert(value), index, oid))
        elif column == table.status:
            status = int(value)
            if status not in (ACTIVE, NOT_IN_SERVICE, CREATE_AND_GO, CREATE_AND_WAIT, DESTROY):
                raise error.WrongValueError(name=oid, idx=index)
            group["status"] = (status, index, oid)
        else:
            group["cells"].append((column, spec.convert(value), index, oid))

    for (entry, suffix), group in groups.items():
        table, status = group["table"], group["status"]
        exists = suffix in table.rows
        if table.invalid is not None:
            if not exists and table.keys and split_keys(table.keys, suffix) is None:
                _, _, index, oid = group["cells"][0]
                raise error.NoCreationError(name=oid, idx=index)
            if not exists and table.keys and not keys_in_range(table.keys, suffix):
                _, _, index, oid = group["cells"][0]
                raise error.WrongValueError(name=oid, idx=index)
            continue
        if status is None:
            if not exists:
                _, _, index, oid = group["cells"][0]
                raise error.NoCreationError(name=oid, idx=index)
            continue
        value, index, oid = status
        if value in (CREATE_AND_GO, CREATE_AND_WAIT) and exists:
            raise error.InconsistentValueError(name=oid, idx=index)
        if value in (CREATE_AND_GO, CREATE_AND_WAIT) and table.keys and split_keys(table.keys, suffix) is None:
            raise error.NoCreationError(name=oid, idx=index)
        if value in (CREATE_AND_GO, CREATE_AND_WAIT) and table.keys and not keys_in_range(table.keys, suffix):
            raise error.WrongValueError(name=oid, idx=index)
        if value in (ACTIVE, NOT_IN_SERVICE) and not exists:
            raise error.InconsistentValueError(name=oid, idx=index)

    for (entry, suffix), group in groups.items():
        table, status = group["table"], group["status"]
        value = status[0] if status else None
        if table.invalid is not None:
            if value == table.invalid:
                if suffix in table.rows:
                    table.remove(suffix)
                continue
            row = dict(table.rows[suffix]) if suffix in table.rows else table.new_row(suffix)
            for column, cell, _, _ in group["cells"]:
                row[column] = cell
            table.put(suffix, row)
            continue
        if value == DESTROY:
            if suffix in table.rows:
                table.remove(suffix)
            continue
        if value in (CREATE_AND_GO, CREATE_AND_WAIT):
            row = table.new_row(suffix)
        else:
            row = dict(table.rows[suffix])
        for column, cell, _, _ in group["cells"]:
            row[column] = cell
        if value is not None:
            kind = table.columns[table.status].kinds[0]
            row[table.status] = kind({CREATE_AND_GO: ACTIVE, CREATE_AND_WAIT: NOT_IN_SERVICE}.get(value, value))
        table.put(suffix, row)


def variate(oid, tag, value, **context):
    table = moduleContext["tables"].get(tuple(oid))
    if table is None:
        return context["origOid"], tag, context["errorStatus"]
    asked = context["origOid"]

    if context["setFlag"]:
        # check_set has checked and applied the table cells of the whole
        # request before snmpsimd reached this one.
        return asked, tag, context["origValue"]

    if context["nextFlag"]:
        found = table.next(asked)
        if found is None:
            return asked, tag, context["errorStatus"]
        return univ.ObjectIdentifier(found[0]), tag, found[1]

    cell = table.get(asked)
    if cell is None:
        return asked, tag, context["errorStatus"]
    return asked, tag, cell


def shutdown(**context):
    pass
