#pragma once
// The route redistribution table, edited in place: a row is keyed by its
// source and destination protocols; its route type (ten radio buttons over
// a hidden combo) and metric can be set, or the row deleted.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <array>

class TRouteRedistributForm : public TForm {
public:
    explicit TRouteRedistributForm(TComponent* AOwner);

    TListView* ListView1;
    TScrollBox* ScrollBox1;
    TGroupBox* GroupBox1;
    TComboBox* Src_ComboBox;
    TComboBox* DST_ComboBox;
    TLabel* Label5;
    TEdit* MetricEdit;
    TLabel* MapNameLabel;
    TEdit* MapNameEdit;
    TGroupBox* GroupBox2;
    std::array<TRadioButton*, 10> RadioButtons{};
    TComboBox* ComboBox3;
    TComboBox* StComboBox;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* EditBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* CloseBtn;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void EditBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Changing(TObject* Sender);
    void Src_ComboBoxChange(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ResetRedistributionEditors();
    bool CheckMetricBound();

private:
    void ToNoSelection();
};

enum TRedistributVar { RdSource, RdDestination, RdType, RdMetric, RdStatus };

extern TRouteRedistributForm* RouteRedistributForm;
