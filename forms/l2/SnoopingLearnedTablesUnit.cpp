/*
 * Defines the four learned-table windows, IGMP and MLD group and forwarding, each a
 * TLearnedTableForm given its own constant kind, with the form built directly on TForm. The
 * constructor lays out and wires everything, and AfterConstruction scales the form. FormCreate
 * adds the port pages and binds the single Request with its read flag, and FormClose drops the
 * request and pages through the Frame. The kinds live at namespace scope because each form keeps
 * only a reference to its kind.
 */
#include "forms/l2/SnoopingLearnedTablesUnit.h"

#include "forms/l2/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_igmpsnooping.h"

// Global instance pointers, null until something assigns them.
TIGMPSnoopingGroupForm* IGMPSnoopingGroupForm = nullptr;
TMLDSnoopingGroupForm* MLDSnoopingGroupForm = nullptr;
TIGMPSnoopingForwardingForm* IGMPSnoopingForwardingForm = nullptr;
TMLDSnoopingForwardingTableForm* MLDSnoopingForwardingTableForm = nullptr;

namespace {

using Kind = TLearnedTableKind;

// Both group windows share these fields and tabs. Vars 1 and 2 are the addresses, which get the
// wide width.
const std::vector<Kind::Field> GroupFields{{1, "stSourceIP", "Source IP Address", nullptr},
                                           {2, "stGroupIP", "Group IP Address", nullptr},
                                           {6, "edtUptime", "Up Time", "%i"},
                                           {7, "edtpExpiryTime", "Expiry Time", "%i"}};
const std::vector<Kind::PortTab> GroupTabs{
    {3, "Include Member Ports"}, {4, "Exclude Member Ports"}, {5, "Router Ports"}};

const Kind IgmpGroup{"IGMPSnoopingGroupForm",
                     "IGMP Snooping Group Table",
                     IGMPSnoopingGroupVarDefs,
                     MVT_FMV,
                     644,
                     373,
                     120,
                     GroupFields,
                     GroupTabs};
const Kind MldGroup{"MLDSnoopingGroupForm",
                    "MLD Snooping Group Table",
                    MLDSnoopingGroupVarDefs,
                    MVT_FMV,
                    752,
                    446,
                    250,
                    GroupFields,
                    GroupTabs};
// The forwarding kinds start with the VLAN field at var 0, which keeps the narrow width, and have
// a single port tab.
const Kind IgmpForwarding{"IGMPSnoopingForwardingForm",
                          "IGMP Snooping Forwarding Table",
                          IGMPSnoopingForwardingVarDefs,
                          MVT_UMV,
                          639,
                          438,
                          120,
                          {{0, "stVID", "VLAN ID", nullptr},
                           {1, "edtIPAddress", "Source Address", "%s{l32}"},
                           {2, "edtMAC", "Group  Address", "%s{l32}"}},
                          {{3, "Member Ports"}}};
const Kind MldForwarding{"MLDSnoopingForwardingTableForm",
                         "MLD Snooping Forwarding Table",
                         MLDSnoopingForwardingTableVarDefs,
                         MVT_UMV,
                         621,
                         411,
                         250,
                         {{0, "stVID", "VLAN ID", nullptr},
                          {1, "edtIPAddress", "Source  Address", "%s{l32}"},
                          {2, "edtMAC", "Group Address", "%s{l32}"}},
                         {{3, "Member Ports"}}};

} // namespace

// Each constructor only chooses its kind.
TIGMPSnoopingGroupForm::TIGMPSnoopingGroupForm(TComponent* AOwner) : TLearnedTableForm(AOwner, IgmpGroup) {}
TMLDSnoopingGroupForm::TMLDSnoopingGroupForm(TComponent* AOwner) : TLearnedTableForm(AOwner, MldGroup) {}
TIGMPSnoopingForwardingForm::TIGMPSnoopingForwardingForm(TComponent* AOwner)
    : TLearnedTableForm(AOwner, IgmpForwarding) {}
TMLDSnoopingForwardingTableForm::TMLDSnoopingForwardingTableForm(TComponent* AOwner)
    : TLearnedTableForm(AOwner, MldForwarding) {}

TLearnedTableForm::TLearnedTableForm(TComponent* AOwner, const TLearnedTableKind& kind)
    : TForm(AOwner), Kind(kind) {
    using namespace l2layout;
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(Kind.Width);
    SetHeight(Kind.Height);
    // For a width of 621, right is 517 and inner is 501, so the list and pages end at 509, 8
    // pixels before the button column.
    const int right = Kind.Width - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 110);
    // Addresses may be 32 hexadecimal digits: their fields are the widest.
    // Fields run left to right and wrap below when the row is full.
    int left = 8;
    int top = 126;
    // A field wraps when it would pass 8 + inner. With inner 501 and an address width of 250, the
    // var-0 field spans 8 to 58 and the source spans 68 to 318. The group would reach 578, so it
    // moves to left 8, top 170.
    for (const Kind::Field& f : Kind.Fields) {
        const bool address = f.Var == 1 || f.Var == 2;
        const int width = address ? Kind.AddressWidth : 50;
        if (left + width > 8 + inner) {
            left = 8;
            top += 44;
        }
        Label(this, this, (std::string("Label_") + f.Name).c_str(), f.Label, left, top);
        TControl* c;
        if (f.Format) {
            // Fields with a format become disabled read-only edits. The rest become sunken static
            // texts 17 high, with autosize off so the given width holds.
            TEdit* e = Edit(this, this, f.Name, left, top + 16, width);
            Usable(e, false, clBtnFace);
            e->SetReadOnly(true);
            c = e;
        } else {
            auto* t = Place<TStaticText>(this, this, f.Name, left, top + 18, width, 17);
            t->SetAutoSize(false);
            t->SetBorderStyle(sbsSunken);
            c = t;
        }
        Fields.push_back(c);
        left += width + 10;
    }
    // Pages start 46 below the last row and stop 52 above the height. A last row at 170 puts them
    // at 216, and a height of 411 leaves them 143 tall.
    const int pagesTop = top + 46;
    PageControl1 =
        Place<TPageControl>(this, this, "PageControl1", 8, pagesTop, inner, Kind.Height - pagesTop - 52);

    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    // Refresh and Close sit 32 apart at the column edge.
    btnGet = Button(this, this, "btnGet", "Refresh", right, 32);
    btnClose = Button(this, this, "btnClose", "Close", right, 64);
    StatusBar1 = StatusBar(this, "StatusBar1");

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.SetStatusBar(StatusBar1);
}

void TLearnedTableForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TLearnedTableForm::FormCreate(TObject*) {
    // Pages are made before the request, so each tab's boxes exist when bound. PortPages[i]
    // matches PortTabs[i].
    for (const Kind::PortTab& tab : Kind.PortTabs)
        PortPages.push_back(Frame.AddPortPage(tab.Caption, PageControl1, nullptr, 0));
    PageControl1->SetActivePageIndex(0);
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind.Table, Kind.ItemType, 3);
        Request->BindListView(ListView1, true);
        for (size_t i = 0; i < Kind.Fields.size(); ++i) {
            const Kind::Field& f = Kind.Fields[i];
            if (f.Format)
                Request->BindEdits(f.Var, f.Format, static_cast<TEdit*>(Fields[i]));
            else
                Request->BindStaticText(f.Var, static_cast<TStaticText*>(Fields[i]));
        }
        // The port list is computed once and shared by every tab's binding.
        const std::string ports = AllPortIndexList();
        for (size_t i = 0; i < Kind.PortTabs.size(); ++i)
            Request->BindCheckBoxes(Kind.PortTabs[i].Var, ports, PortPages[i]->PortBoxes());
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    // This runs outside the guard, so the counter updates even when opening raised.
    Frame.UpdateSampleCounter();
}

void TLearnedTableForm::ResetEntryControls() {
    // Unchecks all port pages and empties every field, telling edits from static texts by their
    // runtime type.
    Frame.UncheckPortPages();
    for (TControl* c : Fields) {
        if (auto* e = dynamic_cast<TEdit*>(c))
            e->SetText("");
        else if (auto* t = dynamic_cast<TStaticText*>(c))
            t->SetCaption("");
    }
}

void TLearnedTableForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    // With no row selected, the entry empties.
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    // The ports are shown, not chosen.
    for (TStackingPortUitForm* page : PortPages)
        page->DisableAllPorts();
}

void TLearnedTableForm::btnGetClick(TObject*) {
    // Returns without a message when the frame refuses.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    // The guard's result is not checked, so the entry clears whether or not the read raised.
    ResetEntryControls();
}

void TLearnedTableForm::btnCloseClick(TObject*) {
    Close();
}

void TLearnedTableForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    PortPages.clear();
}
