#pragma once
// The DHCP relay option settings windows: a few enumerated values and one
// text field that only counts while its controlling value allows it. Set
// writes every value at once, whatever the row boxes say; the text field is
// left out while it does not count. The request is synchronous.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvEditConstraint.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <vector>

class KvSNMPRequest2Edits;

struct TRelayOptionRow {
    const char* BoxName;
    const char* Caption;
    const char* ControlName;
};

struct TRelayOptionKind {
    const char* Name;
    const char* Caption;
    const KvSNMPVarDef* Table;
    // One row per variable in table order: the combo boxes, then the text field.
    std::vector<TRelayOptionRow> Rows;
    const char* TextFormat;
    KvEditValidator TextValidator; // null: the format's own constraint only
    int ControlVar;                // the combo that governs the text field
    int SkipItem;                  // its item at which the text field is left out
};

class TDHCPRelayOptionFormBase : public TForm {
public:
    TDHCPRelayOptionFormBase(TComponent* AOwner, const TRelayOptionKind& kind);

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};

    std::vector<TCheckBox*> RowBoxes;
    std::vector<TComboBox*> Combos;
    TEdit* TextEdit;
    TButton* btnRefresh;
    TButton* btnSet;
    TButton* StopBtn;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void StopBtnClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

protected:
    // The text field and its box follow the controlling combo.
    void TextFieldFollows();
    virtual void ControlChange() { TextFieldFollows(); }

private:
    bool TextUnused() const;
    int TextVar() const { return int(Combos.size()); }

    const TRelayOptionKind& FKind;
};
