/*
 * Declares the time-range form: its controls, the frame that owns the SNMP request, the handlers
 * the constructor wires to events, and the helpers that move week days between the day boxes and
 * the hidden text edit.
 */
#pragma once
// Named time ranges: week days, shown as seven boxes and stored as one text
// of day names, and a daily start and end time.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TTimeRangeForm : public TForm {
public:
    explicit TTimeRangeForm(TComponent* AOwner);

    TListView* ListView1;
    TEdit* edtName;
    // Hidden; holds the comma-joined day names for the request binding.
    TEdit* edtweekdays;
    TEdit* edtStart;
    TEdit* edtEnd;
    TComboBox* cbxStatus;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
    TCheckBox* CheckBox7;
    // Hidden and never used as a day; only CheckBox1 to CheckBox7 are read.
    TCheckBox* CheckBox8;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    // Null before FormCreate and after FormClose.
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Public so code outside the form can move the days between the boxes and the edit.
    void WeekDaysToText();
    void TextToWeekDays();
    void ClearTimeRangeInputs();

private:
    // needsRow demands a selected list row; the result is false while there is no request.
    bool AdmitWrite(bool needsRow);
    bool CheckFields();
    void AfterRowWrite();

    // Made by Frame.AddRequest in FormCreate and cleared in FormClose.
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TTimeRangeForm* TimeRangeForm;
