/*
 * Edits the switch's spanning-tree settings through six synchronous SNMP requests held by Frame:
 * timers with BPDU options, version, hello time, algorithm state, a second hello read kept in a
 * hidden label, and the version read back after a Set. FormCreate builds and binds every request
 * and reads all but the last one, and Refresh rereads four of them. Set refuses bad timer
 * relations and out-of-range edits before any write. It then writes hello time, timers and version
 * in that order, and stops if the window goes away between writes. FollowVersion disables the
 * hello edit whenever the version combo reads mstp, and the version-change handler restores it
 * from the hidden copy.
 */
#include "forms/l2/STPInfo.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"
#include "gui/Progress2.h"
#include "mibdefs/Oid_mainunit.h"
#include "platform/SysUtils.h"

#include <cstdint>

namespace {

// Columns of STPInfoMaxAgeVarDefs.
enum {
    // Indices into STPInfoMaxAgeVarDefs, matched against the table's column names by ExpectColumns
    // in the constructor.
    VarMaxAge,
    VarForwardDelay,
    VarMaxHops,
    VarTXHoldCount,
    VarForwardBPDU,
    VarNNIBPDUAddress,
};
constexpr TColumnName Columns[] = {{VarMaxAge, "Max Age"},           {VarForwardDelay, "Forward Delay"},
                                   {VarMaxHops, "Max Hops"},         {VarTXHoldCount, "TX Hold Count"},
                                   {VarForwardBPDU, "Forward BPDU"}, {VarNNIBPDUAddress, "NNI BPDU Address"}};

} // namespace

using namespace layout;

TSTP_Info* STP_Info = nullptr;

std::string StpTimerRefusal(const std::string& maxHops, const std::string& maxAge,
                            const std::string& forwardDelay, const std::string& helloTime, bool writeHello) {
    const char* empty = "Don't Leave Empty Fileds.";
    // The hello text is not part of this first check; it is tested only once the hello time is to
    // be written.
    if (maxHops.empty() || maxAge.empty() || forwardDelay.empty()) return empty;
    // 64 bits: the relations cannot wrap whatever the edits hold.
    const int64_t hops = StrToInt(maxHops);
    const int64_t age = StrToInt(maxAge);
    const int64_t delay = StrToInt(forwardDelay);
    // Example: Max Age 2000 with Forward Delay 1500 passes, as 2 x (1500 - 100) = 2800; Max Age
    // 700 with Forward Delay 400 fails, as 2 x 300 = 600 is below 700.
    if (age > 2 * (delay - 100)) return "Data Error.";
    // Hops are held to 65535 here; BT_SetClick rechecks the edit's own range afterwards.
    if (hops > 65535) return "Priority value is wrong.";
    // When the hello time is not written, its text is never looked at, empty or not.
    if (!writeHello) return std::string();
    if (helloTime.empty()) return empty;
    const int64_t hello = StrToInt(helloTime);
    // Example: Hello Time 200 needs a Max Age of at least 2 x (200 + 100) = 600.
    if (age < 2 * (hello + 100)) return "Data Error.";
    return std::string();
}

// Builds the controls in code: a button column, then a label and a control per setting at x = 200
// in rows 28 pixels apart, and hidden labels that hold read values for the handlers.
TSTP_Info::TSTP_Info(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(STPInfoMaxAgeVarDefs, Columns);
    SetName("STP_Info");
    SetPosition(poMainFormCenter);
    SetWidth(470);
    SetHeight(330);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    BT_Get = buttons.Button(0, "BT_Get", "Refresh");
    BT_Set = buttons.Button(1, "BT_Set", "Set");
    Button1 = buttons.Button(2, "Button1", "Close");

    const int x = 200;
    Label(this, this, "Label1", "STP Version", 12, 15);
    Combo_STPVersion = Combo(this, this, "Combo_STPVersion", x, 12, 130);
    Label(this, this, "Label2", "Max. Age (600-4000) 10ms", 12, 43);
    ET_AgingTime = Edit(this, this, "ET_AgingTime", x, 40, 130);
    Label(this, this, "Label3", "Hello Time (100-200)  10ms", 12, 71);
    ET_HelloTime = Edit(this, this, "ET_HelloTime", x, 68, 130);
    Label(this, this, "Label4", "Forward Delay (400-3000) 10ms", 12, 99);
    ET_ForwardDelay = Edit(this, this, "ET_ForwardDelay", x, 96, 130);
    Label(this, this, "Label5", "Max. Hops (6-40)", 12, 127);
    ET_Priority = Edit(this, this, "ET_Priority", x, 124, 130);
    Label(this, this, "Label6", "TX Hold Count (1-10)", 12, 155);
    ED_TxHoldCount = Edit(this, this, "ED_TxHoldCount", x, 152, 130);
    Label(this, this, "Label7", "Forwarding BPDU", 12, 183);
    Combo_BPDU = Combo(this, this, "Combo_BPDU", x, 180, 130);
    lblNNiBPUDU = Label(this, this, "lblNNiBPUDU", "NNI BPDU Address", 12, 211);
    cbbNNiBPDU = Combo(this, this, "cbbNNiBPDU", x, 208, 130);
    Label(this, this, "Label8", "Max Age>= 2*(Hello Time + 100)", 12, 240);
    Label(this, this, "Label9", "Notes : 2*(Forward Delay - 100) >= Max Age", 12, 258);

    lbLBD = Label(this, this, "lbLBD", "STP LBD", 12, 290);
    Combo_LBD = Combo(this, this, "Combo_LBD", x, 287, 130);
    lbLBDRecover = Label(this, this, "lbLBDRecover", "STP LBD Recover time", 12, 318);
    ET_LBDRecover = Edit(this, this, "ET_LBDRecover", x, 315, 130);
    // The loop-detection controls stay hidden; nothing in this window binds them.
    for (TControl* c : std::initializer_list<TControl*>{lbLBD, Combo_LBD, lbLBDRecover, ET_LBDRecover})
        c->SetVisible(false);
    // Receives the spanning-tree algorithm state, which Set compares with "enabled" before it
    // shows the progress window.
    lbMSTPState = Label(this, this, "lbMSTPState", "", 340, 240);
    lbMSTPState->SetVisible(false);
    // Receives FHelloCopy's read, so the switch's hello time survives after FollowVersion blanks
    // the edit for mstp.
    hellotimevalue = Label(this, this, "hellotimevalue", "", 340, 258);
    hellotimevalue->SetVisible(false);
    lbSwitchVersion = Label(this, this, "lbSwitchVersion", "", 340, 276);
    lbSwitchVersion->SetVisible(false);
    // Hidden in the designed layout, shown by this window.
    lblNNiBPUDU->SetVisible(true);
    cbbNNiBPDU->SetVisible(true);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Combo_STPVersion->OnChange = [this](TObject* s) { Combo_STPVersionChange(s); };
}

void TSTP_Info::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // Each request reads instance 0 of one table with Mode 0; passing false skips Frame.ReportTo,
    // so that request writes no status text.
    auto make = [this](const KvSNMPVarDef* table, bool reports = true) {
        KvSNMPRequest2Edits* r = Frame.AddRequest(table, SVT_SV, 0);
        r->Mode = 0;
        if (reports) Frame.ReportTo(r);
        return r;
    };
    // The requests exist before the first read, so a failed read leaves the
    // window usable and its handlers find every request.
    FTimers = make(STPInfoMaxAgeVarDefs);
    FTimers->Request.Timeout = 300;
    // A value out of its edit's range stays typed, refused again by Set.
    FTimers->Constraint->KeepRefusedText = true;
    FTimers->BindEdits(VarMaxAge, "%i{n600x4000l4a}", ET_AgingTime);
    FTimers->BindEdits(VarForwardDelay, "%i{n400x3000l4a}", ET_ForwardDelay);
    FTimers->BindEdits(VarMaxHops, "%i{n6x40l2a}", ET_Priority);
    FTimers->BindEdits(VarTXHoldCount, "%i{n1x10l2a}", ED_TxHoldCount);
    FTimers->BindComboBox(VarForwardBPDU, Combo_BPDU);
    FTimers->BindComboBox(VarNNIBPDUAddress, cbbNNiBPDU);
    FVersion = make(STPInfoVersionVarDefs);
    FVersion->BindComboBox(0, Combo_STPVersion);
    FHello = make(STPInfoSwmstpstphellotimeVarDefs);
    FHello->Constraint->KeepRefusedText = true;
    FHello->BindEdits(0, "%i{n100x200l3a}", ET_HelloTime);
    FState = make(STPInfoSpanningTreeAlgorithmVarDefs);
    FState->BindControl(0, lbMSTPState);
    // Reads the same hello-time table as FHello, but into the hidden label rather than the edit.
    FHelloCopy = make(STPInfoSwmstpstphellotimeVarDefs);
    FHelloCopy->BindControl(0, hellotimevalue);
    // Stands in for the main window's version request, which has no status
    // line: its read writes none here either.
    FMainVersion = make(StpVersionVarDefs, false);
    FMainVersion->BindControl(0, lbSwitchVersion);
    Frame.Guard(
        [&] {
            // FollowVersion comes last, after FVersion has filled the combo, so the hello edit
            // matches the version just read.
            FTimers->Get();
            FVersion->Get();
            FHello->Get();
            FState->Get();
            FHelloCopy->Get();
            FollowVersion();
        },
        FTimers);
}

// Only the exact text "mstp" disables the hello edit; switching back enables it without restoring
// its text, which Combo_STPVersionChange supplies.
void TSTP_Info::FollowVersion() {
    if (Combo_STPVersion->Text() == "mstp") {
        ET_HelloTime->SetEnabled(false);
        ET_HelloTime->SetColor(clMenu);
        ET_HelloTime->SetText("");
    } else {
        ET_HelloTime->SetEnabled(true);
        ET_HelloTime->SetColor(clWindow);
    }
}

void TSTP_Info::BT_GetClick(TObject*) {
    // The request pointers are null after FormClose, so a click then does nothing.
    if (!FTimers) return;
    Frame.Guard(
        [&] {
            // FHelloCopy and FMainVersion are not reread here; the hidden copy changes only at
            // creation and after a Set.
            FState->Get();
            FTimers->Get();
            FHello->Get();
            FVersion->Get();
            FollowVersion();
        },
        FTimers);
}

void TSTP_Info::Combo_STPVersionChange(TObject*) {
    if (!FHello) return;
    Frame.Guard(
        [&] {
            // Outside mstp the edit's fresh read is overwritten below by the hidden copy.
            FHello->Get();
            if (Combo_STPVersion->Text() == "mstp") {
                FollowVersion();
                return;
            }
            FollowVersion();
            const std::string last = hellotimevalue->Caption();
            // A reported "0" is shown as 200, the top of the edit's 100-200 range.
            ET_HelloTime->SetText(last == "0" ? "200" : last);
        },
        FTimers);
}

void TSTP_Info::Refuse(const std::string& text) {
    Frame.ShowStatus(text);
}

void TSTP_Info::BT_SetClick(TObject*) {
    if (!FTimers) return;
    // A write may let the window close or go away; this token and Frame.Closing are checked after
    // each write before any member is touched again.
    const std::weak_ptr<void> alive = AliveToken();
    bool refused = false;
    const bool ran = Frame.Guard(
        [&] {
            // Read once, so the refusal check, the rechecks and the writes all agree on whether
            // hello time is written.
            const bool mstp = Combo_STPVersion->Text() == "mstp";
            const std::string refusal = StpTimerRefusal(ET_Priority->Text(), ET_AgingTime->Text(),
                                                        ET_ForwardDelay->Text(), ET_HelloTime->Text(), !mstp);
            if (!refusal.empty()) {
                Refuse(refusal);
                refused = true;
                return;
            }
            // Each value within its edit's range too.
            for (TEdit* edit : {ET_AgingTime, ET_ForwardDelay, ET_Priority, ED_TxHoldCount})
                refused = refused || !FTimers->Constraint->Recheck(edit);
            refused = refused || (!mstp && !FHello->Constraint->Recheck(ET_HelloTime));
            if (refused) return;
            // Hello time goes first and only outside mstp, then timers, then version, each reread
            // on success.
            if (!mstp) Frame.Write(FHello, TWrite::Settings().RereadOnSuccess());
            if (alive.expired() || Frame.Closing()) return;
            Frame.Write(FTimers, TWrite::Settings().RereadOnSuccess());
            if (alive.expired() || Frame.Closing()) return;
            Frame.Write(FVersion, TWrite::Settings().RereadOnSuccess());
            if (alive.expired() || Frame.Closing()) return;
            // Refreshes the hidden copy with the hello time just written, for a later version
            // change.
            if (!mstp) FHelloCopy->Get();
            // The version as the switch now reports it, also into the main
            // window's version text.
            // A read that fails keeps the main window's text and compares
            // with it: an empty answer is no version to wait for.
            const bool read = FMainVersion->Get();
            TStaticText* text = nullptr;
            if (TForm* main = Application->MainForm())
                text = dynamic_cast<TStaticText*>(main->FindComponent("ST_STPVersion"));
            if (read && text) text->SetCaption(lbSwitchVersion->Caption());
            const std::string shown = read   ? lbSwitchVersion->Caption()
                                      : text ? text->Caption()
                                             : std::string();
            // The progress window opens only when a version is known, differs from the combo's
            // choice and the last read algorithm state is "enabled"; with no read and no
            // main-window text the comparison is skipped.
            if ((read || text) && Combo_STPVersion->Text() != shown && lbMSTPState->Caption() == "enabled") {
                // ProgressForm2 points at the window only while its modal loop runs; it is freed
                // and nulled right after.
                ProgressForm2 = new TProgressForm2(Application, this);
                ProgressForm2->SetCaption("Set STP Progress");
                ProgressForm2->LB_Prompt->SetCaption("Change STP Version is processing...");
                ProgressForm2->ShowModal();
                delete ProgressForm2;
                ProgressForm2 = nullptr;
            }
        },
        FTimers);
    // Refresh rereads the settings only when the guarded body ran, nothing was refused and the
    // window still stands.
    if (!ran || refused || alive.expired() || Frame.Closing()) return;
    BT_GetClick(this);
}

void TSTP_Info::Button1Click(TObject*) {
    Close();
}

void TSTP_Info::FormClose(TObject*, TCloseAction&) {
    // The requests are synchronous and idle here; they go with the frame.
    Frame.Close();
    // Nulling the requests turns the other handlers' null checks into early returns.
    FTimers = FVersion = FHello = FState = FHelloCopy = FMainVersion = nullptr;
}
