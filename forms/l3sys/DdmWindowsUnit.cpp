/*
 * Opens the DDM windows as modal generic config windows, each with its own request over one DDM
 * table. The information settings window gets an editor panel, and the three tables get a list
 * panel. The threshold table uses a request subclass that, when a row is selected, copies the row
 * into the variable list. It then trims the threshold texts from the third variable on and shows
 * them in the controls.
 */
#include "forms/l3sys/DdmWindowsUnit.h"

#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "mibdefs/Oid_ddm.h"
#include "vcl/Forms.h"

#include <charconv>
#include <cstdint>
#include <memory>

namespace {

// Variables 0 and 1 are the threshold table's two keys, so trimming starts after them.
constexpr int FirstThreshold = 2;

// The whole text must be a decimal integer. "1500" gives 1500, while "", "15a", " 15" and an
// out-of-range number give -1, as does "-1" itself.
int64_t DecimalOrNone(const std::string& text) {
    int64_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
    return value;
}

template <class TRequest = KvSNMPRequest2Edits>
std::unique_ptr<TRequest> NewDdmRequest(TConfigForm* window, const KvSNMPVarDef* table, uint8_t itemType,
                                        int keys) {
    auto request = std::make_unique<TRequest>(window);
    KvSNMPVarList list(table, itemType, keys);
    request->Request.VarList = list;
    return request;
}

// The window is built, shown and destroyed before its request goes.
template <class TRequest = KvSNMPRequest2Edits>
void ShowDdmTable(const std::string& title, const std::string& agentAddress, float scale,
                  const KvSNMPVarDef* table, uint8_t itemType, int keys) {
    const std::string caption = title + agentAddress;
    // Declared before the window, so on any exit the request is destroyed after the window that
    // uses it.
    std::unique_ptr<KvSNMPRequest2Edits> request;
    std::unique_ptr<TConfigForm> window(new TConfigForm(Application));
    request = NewDdmRequest<TRequest>(window.get(), table, itemType, keys);
    window->SetListViewPanel(request.get(), -1, nullptr, -1, nullptr);
    // The height is 450 scaled, so scale 1.25 gives 562.
    window->SetHeight(int(450 * scale));
    window->SetCaption(caption);
    window->ShowModal();
    window.reset();
}

} // namespace

void TrimThresholdTexts(KvSNMPRequest2Edits* request) {
    KvSNMPVarList& list = request->Request.VarList;
    // For a list of six variables, i runs from 2 to 5.
    for (int i = FirstThreshold; i < list.GetCount(); ++i) {
        std::string& text = list.GetVar(i)->Value;
        // "-1" parses to -1 and so becomes "-". "12345" becomes "12", and "500" becomes empty.
        if (DecimalOrNone(text) == -1)
            text = "-";
        else
            text = text.size() > 3 ? text.substr(0, text.size() - 3) : std::string();
    }
}

void NewRequest2EditsForDDMThreshold::ListViewSelectItem(TObject* sender, TListItem* item, bool selected) {
    // Any handler kept in SavedOnSelectItem runs first, also for deselection.
    if (SavedOnSelectItem) SavedOnSelectItem(sender, item, selected);
    if (!selected) return;
    // Without a list there is no row to copy, and the values already in the list are trimmed.
    if (ListView) SelectedRowToValues();
    TrimThresholdTexts(this);
    ValuesToControls(-1);
}

void ShowDdmInformationSettings(const std::string& agentAddress, float) {
    const std::string caption = "DDM Information Settings: " + agentAddress;
    std::unique_ptr<KvSNMPRequest2Edits> request;
    std::unique_ptr<TConfigForm> window(new TConfigForm(Application));
    // This is the only window with an editor panel rather than a list.
    request = NewDdmRequest(window.get(), DdmInformationSettingsVarDefs, MVT_FMV, 0);
    window->SetEditorPanel(request.get());
    window->SetCaption(caption);
    window->ShowModal();
    window.reset();
}

void ShowDdmStatusTable(const std::string& agentAddress, float scale) {
    ShowDdmTable("DDM Status Table: ", agentAddress, scale, DdmStatusVarDefs, MVT_FMV, 1);
}

void ShowDdmThresholdTable(const std::string& agentAddress, float scale) {
    ShowDdmTable<NewRequest2EditsForDDMThreshold>("DDM Threshold Management Table: ", agentAddress, scale,
                                                  DdmThresholdManagementVarDefs, MVT_UMV, 2);
}

void ShowDdmPortManagementTable(const std::string& agentAddress, float scale) {
    ShowDdmTable("DDM Port Management Table: ", agentAddress, scale, DdmPortManagementVarDefs, MVT_UMV, 1);
}
