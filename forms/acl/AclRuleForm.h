#pragma once
// The frame of the ACL rule windows: an asynchronous request over a two-key
// rule table, field check boxes and value controls bound in variable order,
// the read-finished flag with its two end events, Refresh, Stop, Close, Add,
// Edit (with the row's own status), a synchronous Delete, selection, the
// place rule (VLAN-based or ports) and the action rules (permit, priority,
// DSCP/ToS exclusion). A window gives its table, fields and checks.
#include "forms/FeatureFrame.h"
#include "forms/acl/AclFieldRows.h"
#include "gui/TBasicFormUnit.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TButton;
class TGroupBox;
class TListItem;
class TListView;
class TPanel;
class TSplitter;
class TStaticText;
class TStatusBar;
struct KvSNMPError;
struct KvSNMPVarDef;

// The action fields of a rule window; null where a window has none. The
// priority, DSCP and ToS fields carry Tag 1, so "deny" shuts them at once.
struct TAclActionControls {
    TCheckBox* cbxPermit = nullptr;
    TComboBox* PermitComboBox = nullptr;
    TComboBox* EnablePriorityComboBox = nullptr;
    TCheckBox* cbxPriority = nullptr;
    TEdit* PriorityEdit = nullptr;
    TCheckBox* cbxReplacePriority = nullptr;
    TComboBox* ReplacePriorityComboBox = nullptr;
    TCheckBox* cbxEnableReplaceDSCP = nullptr;
    TComboBox* EnableReplaceDSCPComboBox = nullptr;
    TCheckBox* cbxEnableDSCPValue = nullptr;
    TEdit* DSCPEdit = nullptr;
    TCheckBox* cbxRepTosState = nullptr;
    TComboBox* RepTosStateComboBox = nullptr;
    TCheckBox* cbxRepTosValue = nullptr;
    TEdit* TosValueEdit = nullptr;
    TCheckBox* cbxMirrorGroup = nullptr;
    TEdit* MirrorGroupEdit = nullptr;
};

// The egress place fields: a rule applies to one port, one port group or one
// VLAN-based VID, never to two of them. Null in the ingress windows, whose
// place is the port selector or the VLAN-based VID.
struct TAclEgressPlace {
    TCheckBox* PortChkBox = nullptr;
    TEdit* PortEdit = nullptr;
    TCheckBox* cbxPortGroup = nullptr;
    TEdit* PortGroupEdit = nullptr;
    // The time range a rule may name; its edit carries Tag 1, so "deny" shuts it.
    TCheckBox* cbxTimeRange = nullptr;
    TEdit* TimeRangeEdit = nullptr;
};

class TAclRuleForm : public TBasicForm {
public:
    TAclRuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height);
    ~TAclRuleForm() override;

    TPanel* Panel1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* AddCheckButton;
    TButton* CleanCheButton;
    TButton* StopButton;
    TButton* CloseButton;
    TPanel* Panel2;
    TListView* ListView1;
    TStatusBar* StatusBar1;
    TPanel* pnlEditor; // where a window puts its groups
    TLabel* lblSamples;
    TLabel* lblMaskID; // the key labels, for a window to caption and place
    TLabel* lblAccessID;
    TLabel* lblAutoAssign = nullptr; // the "0 = auto_assign" note, where a window has one
    TPanel* StackingPortPanel;
    // Only in the windows that have them (AddSplitters).
    TSplitter* Splitter2 = nullptr;
    TSplitter* Splitter3 = nullptr;
    TEdit* MaskIDEdit;
    TEdit* AccessEdit;
    TComboBox* RowComboBox;
    TCheckBox* VLANBaseChkBox;
    TEdit* VLANBasedVIDEdit;
    TAclActionControls Action;
    TAclEgressPlace Place;

    TFeatureFrame Frame;
    KvSNMPRequest2Edits* Request = nullptr;
    // 0 while a read or write the window started runs; 1 once its end event
    // has come or Stop was pressed.
    uint8_t DataComplete = 0;
    int PortListIndex = -1;
    int VlanBasedIndex = -1;
    int PortIndex = -1;      // egress: the single port
    int PortGroupIndex = -1; // egress: the port group

    // What differs between the rule windows, set by each in its constructor.
    int PortColumns = 12; // port boxes per unit page of the ingress selector
    std::string KeyRefusal = "Mask ID must be set.";
    std::string ReplaceBothRefusal = "Can not set 'Replace DSCP' or 'Replace Tos' at same time.";
    bool AddWaitsForRead = true; // Add refuses while a read runs
    bool OnePlaceOnly = false;   // egress: the SET carries at most one of the three places
    // Egress: a ticked place unticks the other two as it greys them (else
    // they are only greyed), and opens its port or group edit without
    // recolouring it.
    bool PlaceShutUnticks = false;
    bool PlaceOpensPlainly = false;
    // Windows that keep no read-finished flag never refuse with "Get data not
    // complete.": Add and Edit do nothing while a walk fills the list, and
    // Refresh starts a new walk. Their request reports its own failures.
    bool UsesReadFlag = true;
    bool ReportRequestStatus = true; // the request's status lines go to panel 0

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void AddCheckButtonClick(TObject* Sender);
    void CleanCheButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void EnablePriorityComboBoxChange(TObject* Sender);
    void EnableReplaceDSCPComboBoxChange(TObject* Sender);
    void RepTosStateComboBoxChange(TObject* Sender);
    void VLANBaseChkBoxClick(TObject* Sender);
    void PortChkBoxClick(TObject* Sender);
    void cbxPortGroupClick(TObject* Sender);
    void cbxTimeRangeClick(TObject* Sender);

    void GetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E);
    // Get, and a failure said where the request itself would not say it.
    bool Read();
    void SetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E);
    virtual void ClearEditor();
    void MarkSkippedFields(TAccessMarkGuard& marks);

protected:
    // Binds every variable in list order: BindEditField / BindComboField with
    // the field's check box, BindPortList for the port list, BindPlain for a
    // field without a box; sets RowStatusIndex and VlanBasedIndex.
    virtual void BindFields() = 0;
    // The checks before Add and Edit, after the key checks.
    virtual bool ValidateFields() = 0;
    // The window's own rules, run with the shared ones.
    virtual void RunOwnRules() {}
    // The window's own fields put back to their first state, at the end of ClearEditor.
    virtual void ResetOwnFields() {}
    // The editor put back after Add and Delete; windows whose reset runs rules add them.
    virtual void ResetEditor() { ClearEditor(); }
    // What each handler does to the editor, where the windows differ:
    // opening, before the buttons are set and the first read starts, and
    // right after that read went out;
    virtual void OpenEditor();
    virtual void AfterFirstRead() {}
    // Refresh, after Stop and before the read, and when the read raised;
    virtual void RefreshEditor();
    virtual void AfterFailedRefresh();
    // a write whose SET went out, after the read behind it started; one that raised;
    virtual void AfterWrite(bool add);
    virtual void AfterFailedWrite();
    // Delete, after its closing Refresh;
    virtual void AfterDelete() { ResetEditor(); }
    // a click on a row, and beside the rows.
    virtual void SelectRow(TListItem* item);
    virtual void DeselectRow();
    // The selected row's IDs in the key edits, and Edit and Delete in place of
    // Add; and back: Add, with the key edits open.
    void EditMode(TListItem* item);
    void AddMode();
    // The whole check chain before Add and Edit; windows whose checks run in
    // another order or say other texts replace it.
    virtual bool ValidateInput();
    // Add's refusals: a rule with the keys already listed, Permit unticked.
    std::string DuplicateRefusal =
        "Has already a record with the same Profile ID and Access ID. Please change eithor of them.";
    std::string PermitRefusal = "'Permit' option must be checked.";
    // Replace DSCP and replace ToS shut each other in their handlers; off,
    // each handler opens and shuts only its own value field ("disabled" shuts
    // it, any other state opens the ToS one) and only the check excludes them.
    bool DscpTosExclusive = true;
    // Edit follows the selected row's own status: a row that reads
    // "createAndGo" is added, one that reads "destroy" deleted.
    bool EditByRowStatus = false;
    // The boxes Check All and Clear Checks set besides the field boxes.
    virtual void CheckOwnBoxes(bool /*checked*/) {}
    // Egress: the place and time-range rules in the order that settles the boxes.
    void RunPlaceRules();
    void BindPortList(int varIndex);
    void BindPlain(int varIndex, TControl* control);
    // A key edit with its format and its invisible box.
    void BindKeyField(int varIndex, const std::string& format, TEdit* edit, TCheckBox* box);
    void RunRules();
    // Replace DSCP, Enable Priority and Replace ToS, as their combos show.
    void RunActionRules();
    // Ingress: "VLAN-based VID" ticked by the row's cell, the row's ports
    // kept for a port rule. Egress: the three place boxes by their cells, in
    // the order VLAN-based ID, Port, Port Group.
    void SelectIngressPlace(TListItem* item);
    void SelectEgressPlaces(TListItem* item);
    // A place cell that holds no number raises the conversion error (else it counts as none).
    bool StrictPlaceCells = false;
    TLabel* AddLabel(TWinControl* parent, const std::string& caption, int left, int top);
    // A bar under the list and (with a port selector) one over the selector,
    // so the user can give the editor more or less room.
    void AddSplitters();
    // A bar aligned as given, against the control it resizes (alRight: left of it).
    TSplitter* AddSplitter(TWinControl* parent, const std::string& name, TAlign align, TControl* against);
    // Field controls of the editor groups, named and placed.
    TGroupBox* MakeGroup(const std::string& name, const std::string& caption, int left, int top, int width,
                         int height);
    // At a row's top: the box 2 pixels below it, so its caption lines up with the field.
    TCheckBox* MakeFieldBox(TWinControl* parent, const std::string& name, const std::string& caption,
                            int left, int top, int width, int tag = 0);
    TEdit* MakeFieldEdit(TWinControl* parent, const std::string& name, int left, int top, int width,
                         int tag = 0);
    TComboBox* MakeFieldCombo(TWinControl* parent, const std::string& name, int left, int top, int width,
                              int tag = 0);
    // The rows of a designed group, one every 26 pixels.
    static int Row(int i) { return 18 + 26 * i; }
    // The group's rows, one under the other from row firstRow.
    void MakeFieldRows(TWinControl* group, const TAclRowColumns& columns,
                       std::initializer_list<TAclFieldRow> rows, int firstRow = 0);
    // Two fields to a line, left and right, one line every 26 pixels from top.
    void MakeFieldPairs(TWinControl* group, const TAclRowColumns& left, const TAclRowColumns& right, int top,
                        std::initializer_list<TAclFieldRow> rows);
    // The "Rule" group of the windows that frame their keys: the two key
    // labels captioned, their edits and the auto-assign note.
    TGroupBox* MakeKeyGroup(int width, const std::string& profileCaption, const std::string& accessCaption);
    // An invisible box standing for a key in the field lists.
    TCheckBox* MakeKeyBox(TWinControl* parent, const char* name, bool checked, bool enabled = true);
    // The VLAN-based box and edit moved into a group's row.
    void PlaceVlanBased(TWinControl* group, int top, const TAclRowColumns& columns);
    // Egress: the rows of the "Permit" group, deny or permit with priority
    // and DSCP rewriting; the DSCP value edit named as the window has it.
    void MakeEgressPermitRows(TWinControl* group, const TAclRowColumns& columns, TCheckBox*& enablePriority,
                              const char* dscpEditName);
    // Egress: the place rows of the "Other" group, one a row, in the window's
    // order; the port and port-group edits stay shut until their box is ticked.
    enum class TAclPlaceRow { VlanBased, PortGroup, Port, TimeRange };
    void MakePlaceRows(TWinControl* group, const TAclRowColumns& columns,
                       std::initializer_list<TAclPlaceRow> order);
    // The invisible row-status box, with the row-status combo moved into its group.
    TCheckBox* MakeRowStatusBox(TWinControl* group);
    // The red auto-assign note of the windows that keep their keys on the editor.
    void AddAutoAssignNote();
    // The "Other" group of the windows that only show the rule's owner.
    TComboBox* MakeOwnerGroup(int top, int width, const char* comboName);
    // The action combos the window has run their rules when changed.
    void WireActionRules();
    // Replace DSCP and replace ToS both ticked: ReplaceBothRefusal.
    bool CheckReplaceBoth();
    // The action's ticked fields left empty, in the order priority, permit,
    // (given its box) row status, DSCP and (withTos) ToS; the fields a window
    // lacks are passed over.
    bool CheckActionFilled(TCheckBox* enablePriority, const char* message, bool withTos,
                           TCheckBox* rowStatus = nullptr);
    // Ingress: a VLAN-based rule needs its VID, any other rule a port.
    bool CheckIngressPlace();

private:
    std::vector<std::pair<TEdit*, std::string>> FKeyFormats;
    void MakeFieldRow(TWinControl* group, const TAclRowColumns& columns, int top, const TAclFieldRow& row);
    // Waits (bounded) for a stopped walk's last answer; false when the window went meanwhile.
    bool SettleStoppedWalk();
    // Waits (bounded) for any walk still out: the request takes no SET
    // beside its own walk, whose next steps it would spoil.
    bool SettleWalk();
    bool Egress() const { return Place.PortChkBox != nullptr; }
    // Checked: this place only; unchecked: the others open again.
    void ExclusivePlace(TCheckBox* box, TEdit* edit, bool emptyWhenOff);
    void SelectPlace(TListItem* item, int varIndex, int high, TCheckBox* box, TEdit* edit);
    bool IsListed(const std::string& profile, const std::string& access) const;
    // The keys become the instance of every column written: a key its edit's
    // format refuses is refused here, with the format's message, as leaving
    // the edit would (a click on a button does not leave it).
    bool KeysPassTheirFormats();
    bool CheckInput() { return KeysPassTheirFormats() && ValidateInput(); }
    void Write(bool add);
    void ShowStatusText(const std::string& text);
};
