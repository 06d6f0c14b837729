#pragma once
// Port tests over the main window's unit table, shared by the windows that
// send a port list only when it names a port the stack has.
class TStackingPortUitForm;

// True when a box is ticked among the usable ports (PortCountOfModel) of a
// unit present in the unit table; ports of an absent unit and those beyond
// a unit's port count do not count. At most the first 12 rows are read.
bool AnyUnitPortChecked(const TStackingPortUitForm* selector);
