#pragma once
// The syslog servers of the switch (at most four); rows are added and
// edited in TLogHostEditForm, deleted here.
#include "forms/ColumnNames.h"
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TLogHostEditForm;

// The columns of the server table, shared by the window and its dialog.
namespace sysloghost {
enum { IndexVar, FacilityVar, SeverityVar, PortVar, StateVar, StatusVar, AddressTypeVar, AddressVar };
inline constexpr TColumnName Columns[] = {{IndexVar, "Index"},
                                          {FacilityVar, "Facility"},
                                          {SeverityVar, "Severity"},
                                          {PortVar, "UDP Port"},
                                          {StateVar, "State"},
                                          {StatusVar, "Row Status"},
                                          {AddressTypeVar, "Address Type"},
                                          {AddressVar, "IP Address"}};
} // namespace sysloghost

class TSystemLogHostForm : public TForm {
public:
    explicit TSystemLogHostForm(TComponent* AOwner);
    ~TSystemLogHostForm() override;

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* Button1;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Button1Click(TObject* Sender);
    void ShowLogHostEditDialog();

    // The row of that index name, null when there is none.
    TListItem* FindRow(const std::string& index) const;
    // Whether some row holds the address (hexadecimal digits compared in
    // either case).
    bool HasAddress(const std::string& address) const;
    // Whether the row's IP address cell is that address.
    static bool IsAddressOf(TListItem* row, const std::string& address);

private:
    void DisableRowButtons();

    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TSystemLogHostForm* SystemLogHostForm;
