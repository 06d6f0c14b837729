#pragma once
// Daylight saving: off, repeating on a weekday rule or between two fixed
// dates, with its offset; each start and end point is one row of the
// generic editor made of small combo boxes and edits, one per octet field.
#include "forms/FeatureFrame.h"
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"

#include <string>

// The carrier panel of one composite row, then its field controls from left
// to right.
class TCtrlsList : public TList {};

class TSummerTimeForm : public TForm {
public:
    explicit TSummerTimeForm(TComponent* AOwner);
    ~TSummerTimeForm() override;

    TFeatureFrame Frame{this};

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void ReadSummerTime(TObject* Sender);
    void SetSummerTime(TObject* Sender);
    void StateComboChange(TObject* Sender);

    // The checks before a write (true = write); each failure shows its text.
    bool ValidateSummerTime();
    bool ValidateSummerTimeOffset();
    int ValidateRepeatingDates();
    int ValidateAnnualDates();
    static bool DayFitsMonth(int day, int monthIndex);

    TComboBox* StateCombo() const;
    // Field control k of composite row (2 to 5), from left to right.
    TControl* Field(int row, int k) const;

private:
    void BuildCompositeRows();
    void ShowStateRows();
    void MarkCompositeEmpty(TCtrlsList* list);
    bool RowTicked(int row) const;

    TNotifyEvent FSavedSetChecked;
};

extern KvSNMPRequest2Edits* SummerTimeRequest;
extern TSNMPEditorPanel* SummerTimeEditor;
extern TCtrlsList* SummerTimeCtrlsLists[4];
