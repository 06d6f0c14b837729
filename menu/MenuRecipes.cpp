/*
 * Turns a command row into the window it describes and runs that window modally. RunCommandRow
 * dispatches on the row's family. Settings, table and paged rows are built here: NewRequest
 * creates each request into a list that outlives the window, then the row's adjustment steps set
 * widths, formats, tags, masks and sizes before the caption is set and ShowAndWait opens the
 * window. Feature, sibling and DDM rows are handed to the row's own callbacks. Two globals are
 * shared: the SNMP default version, which TVersionSwitch switches for one command, and the
 * optional show hook.
 */
#include "menu/MenuRecipes.h"

#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "gui/MainUnitState.h"
#include "gui/SecretEdit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "main/MainUnit.h"
#include "menu/MenuAdjustments.h"
#include "menu/NewRequest2EditsForOAM.h"
#include "vcl/Forms.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

// Called by ShowAndWait with each window just before it opens modally; null means no hook.
TConfigFormShowHook ShowHook = nullptr;

using TSteps = std::span<const TAdjustment>;

// The span views the list's elements in place without copying, so it is valid only while the
// list's underlying array lives.
TSteps StepsOf(std::initializer_list<TAdjustment> list) {
    return {list.begin(), list.size()};
}

// Returns the first step of the kind, so where a row holds several only the first counts here;
// callers that want the last one loop themselves.
const TAdjustment* Find(TSteps steps, TAdjustKind kind) {
    const auto found =
        std::find_if(steps.begin(), steps.end(), [kind](const TAdjustment& a) { return a.Kind == kind; });
    return found == steps.end() ? nullptr : &*found;
}

bool Has(TSteps steps, TAdjustKind kind) {
    return Find(steps, kind) != nullptr;
}

// SNMPv2c while open: an SNMPv1 session's default version is raised before
// any request copies it, and put back however the command ends.
class TVersionSwitch {
public:
    // Only a default of 0 is raised, to 1, and only when on; the destructor writes the saved value
    // back, so for example 0 becomes 1 for the command and 0 again afterwards.
    explicit TVersionSwitch(bool on) : FOn(on), FSaved(DefaultSNMPSettings.Security.Version) {
        if (FOn && FSaved == 0) DefaultSNMPSettings.Security.Version = 1;
    }
    ~TVersionSwitch() {
        if (FOn) DefaultSNMPSettings.Security.Version = FSaved;
    }
    // Copying is refused because each copy's destructor would write the saved version back again.
    TVersionSwitch(const TVersionSwitch&) = delete;
    TVersionSwitch& operator=(const TVersionSwitch&) = delete;

private:
    bool FOn;
    uint8_t FSaved;
};

// The requests a generic window's command owns; they go after the window,
// whose close handler has stopped them.
using TRequestList = std::vector<std::unique_ptr<KvSNMPRequest2Edits>>;

// The returned pointer stays valid while requests holds it, because the vector owns each object
// through unique_ptr and growing it does not move them. A null definition table throws before
// anything is created. An OamRequest step selects the OAM subclass and supplies its capability
// index from the step's Row, and when several TimeOut steps exist the last one sets the timeout.
KvSNMPRequest2Edits* NewRequest(TRequestList& requests, TConfigForm* window, const KvSNMPVarDef* defs,
                                int itemType, int keys, TSteps steps) {
    if (!defs) throw Exception("No definition table for this window.");
    const TAdjustment* oam = Find(steps, TAdjustKind::OamRequest);
    if (oam)
        requests.push_back(std::make_unique<NewRequest2EditsForOAM>(window));
    else
        requests.push_back(std::make_unique<KvSNMPRequest2Edits>(window));
    KvSNMPRequest2Edits* request = requests.back().get();
    {
        KvSNMPVarList list(defs, static_cast<uint8_t>(itemType), keys);
        request->Request.VarList = list;
    }
    // Before the panel is built, which lists the rows through it.
    if (oam) static_cast<NewRequest2EditsForOAM*>(request)->CapabilityIndex = oam->Row;
    MaskSecretColumns(request);
    for (const TAdjustment& a : steps)
        if (a.Kind == TAdjustKind::TimeOut) request->Request.Timeout = a.Number;
    return request;
}

// Only the window-size kinds act; every other kind is ignored, so callers can pass all steps
// through. For HeightPlus the magnitude is scaled and its sign put back, so -10 and 10 move the
// height by the same scaled amount in opposite directions.
void ApplyWindowStep(TConfigForm* window, const TAdjustment& a, float scale) {
    switch (a.Kind) {
    case TAdjustKind::HeightScaled: window->SetHeight(ScaledPixels(a.Number, scale)); break;
    case TAdjustKind::FixedHeight: window->SetHeight(a.Number); break;
    case TAdjustKind::HeightPlus:
        window->SetHeight(window->Height() + (a.Number < 0 ? -ScaledPixels(-a.Number, scale)
                                                           : ScaledPixels(a.Number, scale)));
        break;
    case TAdjustKind::FixedWidth: window->SetWidth(a.Number); break;
    case TAdjustKind::WidthPlus: window->SetWidth(window->Width() + ScaledPixels(a.Number, scale)); break;
    default: break;
    }
}

// Pixels is used as given and Scaled is scaled. Row0PlusScaled adds the scaled number to the
// current width of row 0's value control, and counts that width as 0 when there is no row 0 or it
// has no control.
int WidthOf(const TAdjustment& a, TEditsPanel* editor, float scale) {
    switch (a.Base) {
    case TWidthBase::Pixels: return a.Number;
    case TWidthBase::Scaled: return ScaledPixels(a.Number, scale);
    case TWidthBase::Row0PlusScaled:
        return (editor->Rows.empty() || !editor->Rows[0].ValueCtrl ? 0 : editor->Rows[0].ValueCtrl->Width()) +
               ScaledPixels(a.Number, scale);
    }
    return a.Number;
}

// A row outside the editor, or a row without a value control, throws, and the exception leaves the
// recipe before the window is shown.
void SetRowTag(TEditsPanel* editor, int row, int tag) {
    if (row < 0 || row >= static_cast<int>(editor->Rows.size()) || !editor->Rows[size_t(row)].ValueCtrl)
        throw Exception("No editor row " + std::to_string(row) + " to mark.");
    editor->Rows[size_t(row)].ValueCtrl->Tag = tag;
}

void SetRowCharset(TEditsPanel* editor, int row, TFontCharset charset) {
    if (row < 0 || row >= static_cast<int>(editor->Rows.size()) || !editor->Rows[size_t(row)].ValueCtrl)
        throw Exception("No editor row " + std::to_string(row) + " to mark.");
    editor->Rows[size_t(row)].ValueCtrl->Font()->SetCharset(charset);
}

// A secret whose label does not tell it: its edit and its list cells are
// masked as a password row's are.
void MaskRow(TEditsPanel* editor, KvSNMPRequest2Edits* request, int row) {
    if (row < 0 || row >= static_cast<int>(editor->Rows.size()) || !editor->Rows[size_t(row)].ValueCtrl)
        throw Exception("No editor row " + std::to_string(row) + " to mask.");
    MaskSecretEdit(dynamic_cast<TEdit*>(editor->Rows[size_t(row)].ValueCtrl));
    if (!request) return;
    auto previous = request->ListCellText;
    request->ListCellText = [previous, row](int varIndex, const std::string& value) {
        if (varIndex == row) return MaskedCellText(value);
        return previous ? previous(varIndex, value) : value;
    };
}

// Texts of a login page: a row labelled "Password" holds the caption of the
// page's password box, which the user must see and which is written back
// like any other text.
void ShowPageTexts(TEditsPanel* editor, KvSNMPRequest2Edits* request, const std::vector<int>& rows) {
    for (int r : rows)
        if (auto* edit = r >= 0 && r < static_cast<int>(editor->Rows.size())
                             ? dynamic_cast<TEdit*>(editor->Rows[size_t(r)].ValueCtrl)
                             : nullptr)
            edit->SetPasswordChar(0);
    if (!request || !request->ListCellText) return;
    auto previous = request->ListCellText;
    request->ListCellText = [previous, rows](int varIndex, const std::string& value) {
        if (std::find(rows.begin(), rows.end(), varIndex) != rows.end()) return value;
        return previous(varIndex, value);
    };
}

// The steps of a settings panel, in row order.
void ApplyEditorSteps(TConfigForm* window, TSNMPEditorPanel* panel, TSteps steps, float scale,
                      bool pagesDone) {
    for (const TAdjustment& a : steps) {
        switch (a.Kind) {
        case TAdjustKind::EditWidth: panel->SetEditWidth(WidthOf(a, panel->Editor, scale)); break;
        case TAdjustKind::Format:
            if (a.Validator)
                panel->SetVarFormatValidator(a.Row, a.Text, a.Validator);
            else
                panel->SetVarFormat(a.Row, a.Text);
            break;
        case TAdjustKind::Tag:
            SetRowTag(panel->Editor, a.Row, a.Number);
            break;
        case TAdjustKind::MaskedRow:
            MaskRow(panel->Editor, panel->Request, a.Row);
            break;
        default:
            if (pagesDone && !a.BeforePages) ApplyWindowStep(window, a, scale);
            break;
        }
    }
}

// The steps of a table panel (or a table page), in row order.
void ApplyTableSteps(TConfigForm* window, TSNMPListViewPanel* panel, TSteps steps, float scale,
                     bool windowSteps) {
    // Rearranges the button panel after each hide; a missing button is ignored.
    const auto hide = [panel](TBitBtn* button) {
        if (!button) return;
        button->SetVisible(false);
        panel->BtnPanel->ArrangeButtons();
    };
    for (const TAdjustment& a : steps) {
        switch (a.Kind) {
        case TAdjustKind::EditorRowsWidth:
            panel->Editor->SetEditWidth(WidthOf(a, panel->Editor, scale), 2);
            break;
        case TAdjustKind::Format:
            if (a.Validator)
                panel->SetVarFormatValidator(a.Row, a.Text, a.Validator);
            else
                panel->SetVarFormat(a.Row, a.Text);
            break;
        case TAdjustKind::NumberPicker:
            panel->Editor->SetNumberPicker(a.Row, a.Number, a.Count);
            break;
        case TAdjustKind::Tag:
            SetRowTag(panel->Editor, a.Row, a.Number);
            break;
        case TAdjustKind::MaskedRow:
            MaskRow(panel->Editor, panel->Request, a.Row);
            break;
        case TAdjustKind::StopShown: panel->ShowStopButton(); break;
        case TAdjustKind::EditHidden: hide(panel->BtnPanel->EditBtn); break;
        case TAdjustKind::AddHidden: hide(panel->BtnPanel->AddBtn); break;
        case TAdjustKind::DeleteHidden: hide(panel->BtnPanel->DeleteBtn); break;
        case TAdjustKind::DoubleClickInert: panel->TableView->ListView->OnDblClick = nullptr; break;
        // Covers Row through LastRow inclusive, so Row 2 and LastRow 4 give rows 2, 3 and 4, and a
        // LastRow below Row gives none. A missing row throws from SetRowCharset before
        // ShowPageTexts runs.
        case TAdjustKind::JapaneseCharset: {
            panel->TableView->ListView->Font()->SetCharset(SHIFTJIS_CHARSET);
            std::vector<int> rows;
            for (int r = a.Row; r <= a.LastRow; ++r)
                rows.push_back(r);
            for (int r : rows)
                SetRowCharset(panel->Editor, r, SHIFTJIS_CHARSET);
            ShowPageTexts(panel->Editor, panel->Request, rows);
            break;
        }
        default:
            if (windowSteps && !a.BeforePages) ApplyWindowStep(window, a, scale);
            break;
        }
    }
}

// The hook sees the window after every adjustment and the caption, immediately before the modal
// loop.
void ShowAndWait(TConfigForm* window) {
    if (ShowHook) ShowHook(window);
    window->ShowModal();
}

void RunSettings(TMainForm* form, const TCommandRow& row, TSteps steps) {
    // Declared before the window so it is destroyed after the window, whose close handler has
    // stopped the requests.
    TRequestList requests;
    std::unique_ptr<TConfigForm> window(new TConfigForm(Application));
    KvSNMPRequest2Edits* request = NewRequest(requests, window.get(), row.Defs, SVT_SV, 0, steps);
    TSNMPEditorPanel* panel = window->SetEditorPanel(request);
    // The handler captures nothing and forwards to the window passed as sender; a sender that is
    // not a TConfigForm leaves the action untouched.
    if (Has(steps, TAdjustKind::CloseThroughMain)) {
        // Handed on to the window that raised the event, which closes as
        // every settings window does.
        window->OnClose = [](TObject* sender, TCloseAction& action) {
            if (auto* raised = dynamic_cast<TConfigForm*>(sender)) raised->FormClose(sender, action);
        };
    }
    MaskSecretRows(panel->Editor);
    ApplyEditorSteps(window.get(), panel, steps, form->ScaleFactor, true);
    form->CaptionText = CommandCaption(row, form->AgentAddress);
    window->SetCaption(form->CaptionText);
    ShowAndWait(window.get());
}

// The order matters. BeforePages window steps run before SetPagedMode, then each page gets its own
// request and panel, and the remaining window steps run after all pages exist. NewRequest receives
// the row's steps, not the page's, so OamRequest and TimeOut come from the row for every page,
// while a page's own steps adjust only its panel.
void RunPaged(TMainForm* form, const TCommandRow& row, TSteps steps) {
    TRequestList requests;
    std::unique_ptr<TConfigForm> window(new TConfigForm(Application));
    form->CaptionText = CommandCaption(row, form->AgentAddress);
    window->SetCaption(form->CaptionText);
    for (const TAdjustment& a : steps)
        if (a.BeforePages) ApplyWindowStep(window.get(), a, form->ScaleFactor);
    window->SetPagedMode();
    for (const TMenuPage& page : row.Pages) {
        const TSteps pageSteps = StepsOf(page.Adjustments);
        KvSNMPRequest2Edits* request =
            NewRequest(requests, window.get(), page.Defs, page.ItemType, page.Keys, steps);
        if (page.ListPage) {
            TSNMPListViewPanel* panel = window->AddListViewPage(page.Caption, request, page.AddRow, page.AddValue,
                                                                page.DeleteRow, page.DeleteValue);
            MaskSecretRows(panel->Editor);
            ApplyTableSteps(window.get(), panel, pageSteps, form->ScaleFactor, false);
        } else {
            TSNMPEditorPanel* panel = window->AddEditorPage(page.Caption, request);
            MaskSecretRows(panel->Editor);
            ApplyEditorSteps(window.get(), panel, pageSteps, form->ScaleFactor, false);
        }
    }
    for (const TAdjustment& a : steps)
        if (!a.BeforePages) ApplyWindowStep(window.get(), a, form->ScaleFactor);
    ShowAndWait(window.get());
}

// Same shape as RunSettings, but the panel is a list view built from the row's item type, keys and
// add and delete parameters, and its table steps may also resize the window.
void RunTable(TMainForm* form, const TCommandRow& row, TSteps steps) {
    TRequestList requests;
    std::unique_ptr<TConfigForm> window(new TConfigForm(Application));
    KvSNMPRequest2Edits* request = NewRequest(requests, window.get(), row.Defs, row.ItemType, row.Keys, steps);
    TSNMPListViewPanel* panel =
        window->SetListViewPanel(request, row.AddRow, row.AddValue, row.DeleteRow, row.DeleteValue);
    MaskSecretRows(panel->Editor);
    ApplyTableSteps(window.get(), panel, steps, form->ScaleFactor, true);
    form->CaptionText = CommandCaption(row, form->AgentAddress);
    window->SetCaption(form->CaptionText);
    ShowAndWait(window.get());
}

// Refreshes the main window's spanning-tree version text before the window
// opens. A failed read keeps the old text silently; an exception is shown in
// the status bar. The window opens either way.
void ReadStpVersionFirst(TMainForm* form) {
    if (!form || !form->StpVersionRequest) return;
    try {
        form->StpVersionRequest->Get();
    } catch (const std::exception& e) {
        // A main form without a status bar drops the message.
        if (form->StatusBar) form->StatusBar->Panels()->Items(0)->SetText(e.what());
    }
}

} // namespace

// A null hook turns it off; the hook is process-wide and stays until it is replaced.
void SetConfigFormShowHook(TConfigFormShowHook hook) {
    ShowHook = hook;
}

// A null Title counts as empty, and the joiner comes from the first CaptionJoinedBy step. For a
// title "VLAN" with joiner ": " the result is "VLAN: " followed by the agent address; without the
// step the address follows the title directly.
std::string CommandCaption(const TCommandRow& row, const std::string& agentAddress) {
    const std::string title = row.Title ? row.Title : "";
    const TAdjustment* joined = Find(StepsOf(row.Adjustments), TAdjustKind::CaptionJoinedBy);
    return title + (joined ? joined->Text : "") + agentAddress;
}

// When several ListSelector steps exist, the last one's Number is passed as extra.
// McastProxyGroupType is a global that stays set after the call. A row without a title gets an
// empty caption, and the owner flag is false whenever form is null.
void RunFeatureRow(TMainForm* form, const TCommandRow& row, const std::string& agentAddress) {
    if (!row.Open) return;
    const TSteps steps = StepsOf(row.Adjustments);
    // The window's requests copy the version when it builds them.
    const TVersionSwitch v2c(Has(steps, TAdjustKind::V2cWhileOpen));
    int extra = 0;
    for (const TAdjustment& a : steps) {
        if (a.Kind == TAdjustKind::ListSelector) extra = a.Number;
        // The proxy group window picks its table from this when it is built.
        if (a.Kind == TAdjustKind::McastProxyGroup) McastProxyGroupType = a.Number;
    }
    row.Open(form, row.Title ? CommandCaption(row, agentAddress) : std::string(),
             form && Has(steps, TAdjustKind::MainWindowOwner), extra);
}

// StpVersionFirst runs before the family is looked at, whatever the family is. The Feature,
// Sibling and DDM branches dereference form, so they need a non-null form. Special and Empty rows
// do nothing here, because the binding table routes special names to their own functions.
void RunCommandRow(TMainForm* form, const TCommandRow& row) {
    const TSteps steps = StepsOf(row.Adjustments);
    if (Has(steps, TAdjustKind::StpVersionFirst)) ReadStpVersionFirst(form);
    switch (row.Family) {
    case TCommandFamily::Settings:
    case TCommandFamily::Table:
    case TCommandFamily::Paged: {
        // Spans building, adjusting and the whole modal session, and restores the version when the
        // block ends, including when an exception leaves it.
        const TVersionSwitch v2c(Has(steps, TAdjustKind::V2cWhileOpen));
        if (row.Family == TCommandFamily::Settings)
            RunSettings(form, row, steps);
        else if (row.Family == TCommandFamily::Table)
            RunTable(form, row, steps);
        else
            RunPaged(form, row, steps);
        break;
    }
    case TCommandFamily::Feature: RunFeatureRow(form, row, form->AgentAddress); break;
    case TCommandFamily::Sibling:
        if (row.PageSwitch) form->LaunchMibModule(row.PageSwitch);
        break;
    case TCommandFamily::Ddm:
        if (row.Ddm) row.Ddm(form->AgentAddress, form->ScaleFactor);
        break;
    case TCommandFamily::Special:
    case TCommandFamily::Empty: break;
    }
}
