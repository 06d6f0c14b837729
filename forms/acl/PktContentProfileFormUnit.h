#pragma once
// The packet content access profile window: four chunks, each a state, a
// value and a mask.
#include "forms/acl/AclProfileForm.h"

class TPktContentProfileForm : public TAclProfileForm {
public:
    explicit TPktContentProfileForm(TComponent* AOwner);

    TEdit* edtProfileID;
    TComboBox* cbbChunkState[4];
    TEdit* edtChunkValue[4];
    TEdit* edtChunkOffset[4];
    TEdit* edtEntries;

    void GetButtonClick(TObject* Sender) { RefreshClick(Sender); }
    void btnAddClick(TObject* Sender) { AddClick(Sender); }
    void btnDeleteClick(TObject* Sender) { DeleteClick(Sender); }
    void cbbChunkStateChange(int chunk);
    void cbbChunk1StateChange(TObject* /*Sender*/) { cbbChunkStateChange(0); }
    void cbbChunk2StateChange(TObject* /*Sender*/) { cbbChunkStateChange(1); }
    void cbbChunk3StateChange(TObject* /*Sender*/) { cbbChunkStateChange(2); }
    void cbbChunk4StateChange(TObject* /*Sender*/) { cbbChunkStateChange(3); }

    void ClearEdits();
    void ResetToAddMode() { ResetEditor(); }
    bool ValidateInput();

protected:
    void BindVariables() override;
    void InitialSelections() override;
    void ResetEditor() override;
    void SelectedMode() override;
    bool CheckAdd() override { return ValidateInput(); }
    void LeaveOut(std::vector<int>& vars) override { SkipDisabledChunks(vars); }
    bool ReadAfterFailedDelete() const override { return true; }
    // The edits empty, the buttons as they were until the next click.
    void AfterDelete() override { ClearEdits(); }

private:
    void SkipDisabledChunks(std::vector<int>& vars);
};

extern TPktContentProfileForm* PktContentProfileForm;
