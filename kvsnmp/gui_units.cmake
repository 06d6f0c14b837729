# Units of the library that use the toolkit layer (one name per line).
set(KVSNMP_GUI_UNITS
  KvEditConstraint
  KvOptionListControls
  KvControlBinding
  KvSNMPEventPump
  KvSNMPRequest2Controls
  KvSNMPRequest2Edits
  KvSNMPRequest2Leds
)
