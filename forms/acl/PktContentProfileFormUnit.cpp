/*
 * Builds and drives the packet content profile window. It holds a profile ID and name, four chunks
 * and an entries edit. Each chunk has a state combo, a value edit and a hex mask edit. All of
 * these are placed in code and bound to the columns of PktContentProfileVarDefs. A chunk's state
 * combo decides three things: whether its value and mask can be edited, whether the chunk counts
 * as in use when Add is checked, and whether its value and mask are left out of a write.
 * ResetEditor and SelectedMode set the mode buttons, rerun the chunk rule for each chunk and then
 * call MakeReadOnly.
 */
#include "forms/acl/PktContentProfileFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/StdCtrls.h"

TPktContentProfileForm* PktContentProfileForm = nullptr;

namespace {

// Window design handed to the base: the variable table, a 730 by 520 size, the caption, three
// layout numbers and the names of the controls the base looks up.
const TAclProfileDesign PktContentDesign = {
    PktContentProfileVarDefs,
    730, 520, "Packet Content Profile Form",
    13, 16, 144,
    "GetButton", nullptr, "btnAdd", "btnDelete", "Static", "Label3", "edtProfileID",
};

// Chunk k (0-3) takes three consecutive columns starting at 1: chunk 0 uses 1, 2 and 3, and chunk
// 3 uses 10, 11 and 12. That leaves 0 and 13-16 for the ID, row status, owner, entries and name
// bound below.
int StateVar(int chunk) { return 1 + 3 * chunk; }
int ValueVar(int chunk) { return 2 + 3 * chunk; }
int MaskVar(int chunk) { return 3 + 3 * chunk; }

} // namespace

TPktContentProfileForm::TPktContentProfileForm(TComponent* AOwner) : TAclProfileForm(AOwner, PktContentDesign) {
    edtProfileID = IdEdit;
    grpProfile->SetBounds(8, 4, 610, 48);
    AddLabel(grpProfile, "Profile ID (1-6)", 10, 18);
    edtProfileID->SetBounds(110, 18, 60, 21);
    AddLabel(grpProfile, "Profile Name", 250, 18);
    edtProfileName->SetBounds(330, 18, 200, 21);

    // Two chunks side by side, each a state, a value and a mask.
    grpOption->SetBounds(8, 56, 610, 184);
    const char* valueLabels[] = {"Chunk 1 Value (0-31)", "Chunk 2 Value", "Chunk 3 Value (0-31)",
                                 "Chunk 4 Value (0-31)"};
    const char* maskLabels[] = {"Chunk 1 Mask (0x0-0xFFFFFFFF)", "Chunk 2  Mask (0x0-0xFFFFFFFF)",
                                "Chunk 3  Mask (0x0-0xFFFFFFFF)", "Chunk 4  Mask (0x0-0xFFFFFFFF)"};
    // Two chunks per row: k = 3 gives left 10 + 300 = 310 and top 20 + 78 = 98. The edits named
    // edtChunkOffset hold the mask and are bound to MaskVar.
    for (int k = 0; k < 4; ++k) {
        const int left = 10 + 300 * (k % 2);
        const int top = 20 + 78 * (k / 2);
        const std::string n = std::to_string(k + 1);
        AddLabel(grpOption, "Chunk " + n + " State", left, top);
        cbbChunkState[k] = AddCombo(grpOption, "cbbChunk" + n + "State", left + 200, top, 85);
        AddLabel(grpOption, valueLabels[k], left, top + 26);
        edtChunkValue[k] = AddEdit(grpOption, "edtChunk" + n + "Value", left + 200, top + 26, 85);
        AddLabel(grpOption, maskLabels[k], left, top + 52);
        edtChunkOffset[k] = AddEdit(grpOption, "edtChunk" + n + "Offset", left + 200, top + 52, 85);
        // Each handler captures its own k, so a change re-enables or disables only that chunk's
        // value and mask.
        cbbChunkState[k]->OnChange = [this, k](TObject*) { cbbChunkStateChange(k); };
    }

    grpOther->SetBounds(8, 244, 610, 80);
    BuildOtherGroup("edtEntries", true);
    edtEntries = EntriesEdit;
}

void TPktContentProfileForm::BindVariables() {
    std::vector<TAclBinding> rows = {
        {0, edtProfileID, "%i{n1x6l1}"}, {13, cbbRowStatus}, {14, cbbOwner},
        {15, edtEntries, "%i"},          {16, edtProfileName, "%s"},
    };
    for (int k = 0; k < 4; ++k) {
        rows.push_back({StateVar(k), cbbChunkState[k]});
        rows.push_back({ValueVar(k), edtChunkValue[k], "%i{n0x31l2}"});
        rows.push_back({MaskVar(k), edtChunkOffset[k], "%h{l8}"});
    }
    BindInOrder(rows);
}

void TPktContentProfileForm::InitialSelections() {
    // State index 1 is non-zero, so all four chunks start with their value and mask disabled.
    // ValidateInput then needs at least one chunk moved to index 0.
    for (TComboBox* c : cbbChunkState) c->SetItemIndex(1);
    cbbOwner->SetItemIndex(1);
    cbbRowStatus->SetItemIndex(3);
}

void TPktContentProfileForm::cbbChunkStateChange(int chunk) {
    // Index 0 is the only state that opens the chunk's value and mask. Any other index disables
    // them, including -1 for no selection.
    if (cbbChunkState[chunk]->ItemIndex() != 0)
        DisableControls({edtChunkValue[chunk], edtChunkOffset[chunk]});
    else
        EnableControls({edtChunkValue[chunk], edtChunkOffset[chunk]});
}

void TPktContentProfileForm::ClearEdits() {
    edtProfileID->SetText("");
    for (int k = 0; k < 4; ++k) {
        edtChunkValue[k]->SetText("");
        edtChunkOffset[k]->SetText("");
    }
    edtEntries->SetText("");
    edtProfileName->SetText("");
    UpdateCounter();
}

void TPktContentProfileForm::ResetEditor() {
    ClearEdits();
    SetModeButtons(true);
    // Clearing the edits leaves the combos as they are, so the chunk rule runs again to bring each
    // chunk's edits back in line with its state before MakeReadOnly.
    for (int k = 0; k < 4; ++k) cbbChunkStateChange(k);
    MakeReadOnly();
}

void TPktContentProfileForm::SelectedMode() {
    // Same steps as ResetEditor, except the buttons are set for a selected row and no edit is
    // emptied.
    SetModeButtons(false);
    for (int k = 0; k < 4; ++k) cbbChunkStateChange(k);
    MakeReadOnly();
}

bool TPktContentProfileForm::ValidateInput() {
    if (edtProfileID->Text().empty()) return Refuse("Profile ID must be set.", edtProfileID);
    if (edtProfileName->Text().empty()) return Refuse("Profile Name must be set.", edtProfileName);
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        // Only chunks at state index 0 are checked. Each needs a value and a mask that IsMaskText
        // accepts, and the first failure is refused on that edit. The messages call the mask
        // "Offset".
        if (cbbChunkState[k]->ItemIndex() != 0) continue;
        any = true;
        const std::string n = std::to_string(k + 1);
        if (edtChunkValue[k]->Text().empty())
            return Refuse("Please specify Chunk " + n + " Value.", edtChunkValue[k]);
        if (edtChunkOffset[k]->Text().empty())
            return Refuse("Please specify Chunk " + n + " Offset.", edtChunkOffset[k]);
        if (!IsMaskText(edtChunkOffset[k]->Text())) return Refuse("Chunk " + n + " Offset error.", edtChunkOffset[k]);
    }
    // Example: leaving all four states at index 1 from InitialSelections reaches here with any
    // still false, so the add is refused.
    if (!any) return Refuse("Please specify at least one Chunk.");
    return true;
}

// Adds the value and mask columns of each chunk at state index 1 to the leave-out list; the
// chunk's state column stays in. A chunk at an index other than 0 or 1 has its edits disabled but
// keeps its columns.
void TPktContentProfileForm::SkipDisabledChunks(std::vector<int>& vars) {
    for (int k = 0; k < 4; ++k)
        if (cbbChunkState[k]->ItemIndex() == 1) {
            vars.push_back(ValueVar(k));
            vars.push_back(MaskVar(k));
        }
}
