# Fan Table: two fans per unit, indexed by unit and fan. The index columns
# (1 and 2) are not accessible, as in the agent's MIB. Status 1 working,
# 2 fail, 3 speed-0 ... 6 speed-high; position 2 left, 3 right, 4 back, 5 cpu.
FAN_ENTRY = "1.3.6.1.4.1.171.12.11.1.7.1"
for unit in (1, 2, 3):
    for fan, status, position, speed in ((1, 1, 2, 4200), (2, 5 if unit == 2 else 1, 3, 3900 + 100 * unit)):
        instance = "%d.%d" % (unit, fan)
        put("%s.3.%s" % (FAN_ENTRY, instance), INT, status)
        put("%s.4.%s" % (FAN_ENTRY, instance), INT, position)
        put("%s.5.%s" % (FAN_ENTRY, instance), INT, fan)
        put("%s.6.%s" % (FAN_ENTRY, instance), INT, speed)
