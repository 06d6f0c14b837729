# A full stack of twelve units, every model, served under its own community
# "stack12" (snmpsim serves each data file under the community of its name;
# sim/start.sh copies every file of sim/data). Read-only: it is there to show
# and poll twelve front panels, not to be configured. Written to
# sim/data/stack12.snmprec, beside the public data.
import os

STACK12_MODELS = ["VQR-7480-28TC", "VQR-7480-52P", "VQR-7480-28PC", "VQR-7480-52T", "VQR-7480-28SC",
                  "VQR-7480-28TC-DC", "VQR-7480-28SC-DC", "VQR-7480-28TC", "VQR-7480-52T", "VQR-7480-52P",
                  "VQR-7480-28PC", "VQR-7480-28SC"]


def stack12_leds(unit, model):
    # A lived-in unit: system LEDs lit, a changing mix of green, orange and
    # dark ports, combo ports on either connector, uplinks and stacking up.
    big = "-52" in model
    values = {1: 0x01, 3: 0x02 if unit % 2 else 0x00, 6: 0x02 if unit % 3 == 0 else 0x00, 7: 0x03,
              8: 0x02, 9: 0x01 if unit % 4 else 0x05}
    for port in range(1, (48 if big else 20) + 1):
        values[port_byte(port)] = (0x03, 0x01, 0x00, 0x03, 0x02)[(port + unit) % 5]
    if not big:
        for port, value in zip(range(21, 25), (0x23, 0x03, 0x62, 0x00)):
            values[port_byte(port)] = value
        values[port_byte(25)] = 0x04
    else:
        values[port_byte(49)] = 0x04
        values[port_byte(50)] = 0x07
    return led_string(84 if big else 60, values)


def stack12_records():
    out = {}

    def add(oid, tag, value):
        out[oid] = (tag, str(value))

    for oid in ("1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.3.0", "1.3.6.1.2.1.1.5.0"):
        tag, value = records[oid]
        add(oid, tag.split(":")[0], value.replace("value=", ""))
    add(STACK + ".6.0", INT, 1)  # stacking enabled
    add(STACK + ".1.0", INT, 2)
    add(STACK + ".2.0", INT, 12)
    add(STACK + ".3.0", INT, 12)
    add("1.3.6.1.4.1.171.12.15.1.2.0", INT, 1)
    for unit, model in enumerate(STACK12_MODELS, start=1):
        led = stack12_leds(unit, model)
        current = 4 if unit == 1 else 6 if unit == 2 else 5  # master, backup master, slaves

        def cell(column, tag, value):
            add("%s.%d.%d" % (UNIT_ENTRY, column, unit), tag, value)

        cell(MAC, HEX, "001A2B3C5D%02X" % unit)
        cell(START, INT, 1)
        cell(RANGE, INT, 50 if "-52" in model else 26)
        cell(LED, HEX, led)
        cell(CONTROL, INT, 2)
        cell(CURRENT, INT, current)
        cell(VERSION, STR, "2.60.B015")
        cell(MODEL, STR, model)
        cell(EXIST, INT, 1)
        add("%s.%d" % (LED_STATUS, unit), HEX, led)
        if model in ("VQR-7480-28PC", "VQR-7480-52P"):
            # LED mode: normal on the first of each PoE model, poe on the second.
            add("%s.11.1.5.%d" % (POE, unit), INT, 1 if unit < 10 else 2)
    return out


def write_stack12():
    data = stack12_records()
    path = os.path.join(rows, os.pardir, "data", "stack12.snmprec")
    with open(path, "w") as out:
        for oid in sorted(data, key=lambda o: [int(arc) for arc in o.split(".")]):
            tag, value = data[oid]
            out.write("%s|%s|%s\n" % (oid, tag, value))


write_stack12()
