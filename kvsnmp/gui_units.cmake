# Units of the library that use the toolkit layer (one name per line).
set(KVSNMP_GUI_UNITS
  KvEditConstraint
  KvSNMPEventPump
  KvSNMPRequest2Controls
)
