#pragma once
// What the main window shares with every other window: the window itself,
// the agent address, the stack identity as last read, the model this program
// is titled for, and the port helpers that size port lists and fill the
// stacked-unit port selectors. The main window writes these; windows below
// it read them here without seeing the main window's unit.
#include "vcl/ComCtrls.h"

#include <string>

class TMainForm;
class TStackingPortUitForm;

// The one main window; stored by the application's form creation before the
// main window's constructor body runs.
extern TMainForm* MainForm;
// Agent address given with "/I"; empty without one.
extern std::string AgentIpText;
// The stacking mode as last read ("enabled", "disabled", or what the label
// showed when the read failed); empty before the first read.
extern std::string StackModeText;
// The main window's unit table once read (caption = unit number, sub-item 4
// current mode, 6 module name, 7 exist state); empty before, and again once
// the list view is gone.
extern TComponentRef<TListView> StackUnitListView;
// Rows of the unit table at the last read.
extern int StackUnitCount;
// The model the program is titled for; set by InitOwnModelName.
extern std::string OwnModelName;
// Which proxy group table the multicast proxy window shows: 1 IGMP, other MLD.
extern int McastProxyGroupType;

// Program entry runs these around everything else, where the model-name
// step of the start-up order stands.
void InitOwnModelName();
void FreeOwnModelName();

// Module-name cell of an empty unit slot.
inline constexpr const char* kAbsentUnitText = "NOT_EXIST";
// Units and ports per unit of the flat port index space: port p of unit u
// has index (u - 1) * 64 + p - 1.
inline constexpr int kStackUnits = 12;
inline constexpr int kPortsPerUnit = 64;

// Usable front ports of one unit of the model (compared ignoring case); the
// two stacking ports do not count while stacking is "enabled". 0 for an
// unknown model.
int PortCountOfModel(const std::string& model);
// "0,1,2,...,767": the bit list of every 768-box port binding.
std::string AllPortIndexList();
// Puts the selector into the sheet with twelve unit pages of 64 boxes and
// shows the present units.
void AddStackUnitPorts(TStackingPortUitForm* form, TTabSheet* sheet);
// A new tab sheet with that caption in the page control, holding the
// selector as AddStackUnitPorts fills it.
void AddStackingPortSheet(const std::string& caption, TStackingPortUitForm* form, TPageControl* pageControl);

// The one filler of a selector: parents it into host (client-aligned, shown),
// adds the twelve unit pages with that many columns of boxes, then shows the
// unit of each of the first rowLimit rows of the unit table that is present
// (every one while stacking is "enabled", otherwise only the master).
void FillPortSelector(TStackingPortUitForm* form, TWinControl* host, int columns, int rowLimit);
