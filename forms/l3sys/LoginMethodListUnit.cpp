/*
 * Lists and edits the login or enable method lists, chosen by Kind, in a table of up to four
 * methods per list. Each method uses a type variable and a server-group variable, computed from
 * its position by TypeVar and ServerVar. Add and Edit first check the method order:
 * CheckMethodOrder records each method's combo position in MethodPositions, and if the user keeps
 * an order with methods after local or none, SkipIneffectiveMethods uses those positions to mark
 * the later methods in the write. Each write skips the automatic read and is followed by an
 * explicit Get and a Reset of the fields and buttons.
 */
#include "forms/l3sys/LoginMethodListUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/GUIValidators.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_aac.h"
#include "vcl/Dialogs.h"

#include <string>

TLoginMethodListForm* LoginMethodListForm = nullptr;

namespace {
enum { NameVar = 0, RowStatusVar = 9 };
// NameVar appears twice because the same variable has a different column name in each table kind.
constexpr TColumnName Columns[] = {
    {NameVar, "Login Method List Name"},    {NameVar, "Enable Method List Name"},
    {NameVar + 1, "Method 1 Type"},         {NameVar + 2, "Method 1 Server Group"},
    {NameVar + 8, "Method 4 Server Group"}, {RowStatusVar, "Row Status"}};
// Combo item indexes of the method types that the order checks rely on.
const int ServerGroupItem = 5;
const int LocalItem = 6; // "local" or "local-enabled"
const int NoneItem = 7;
int TypeVar(int method) {
    // Method 0 uses variables 1 and 2, and method 3 uses 7 and 8, just below the row status at 9.
    return 1 + 2 * method;
}
int ServerVar(int method) {
    return 2 + 2 * method;
}
} // namespace

TLoginMethodListForm::TLoginMethodListForm(TComponent* AOwner, int kind)
    : TAacTableFormBase(AOwner), Kind(uint8_t(kind)) {
    using namespace layout;
    SetName("LoginMethodListForm");
    // Kind 1 is the login table; any other value gives the enable table.
    SetCaption(kind == 1 ? "Login Method List Table" : "Enable Method List Table");
    SetBorderStyle(bsSingle);
    SetWidth(700);
    SetHeight(385);
    const int right = 700 - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 180);
    Label(this, this, "Label1", "Name", 8, 202);
    ListnameEdit = Edit(this, this, "ListnameEdit", 150, 198, 150);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const int top = 230 + i * 28;
        Label(this, this, ("LabelType" + n).c_str(), "Method " + n + " Type", 8, top + 4);
        // The four method rows sit 28 pixels apart from top 230, type on the left and server group
        // on the right.
        ComboBoxType[size_t(i)] = Combo(this, this, ("ComboBoxType" + n).c_str(), 150, top, 130);
        Label(this, this, ("LabelServer" + n).c_str(), "Method " + n + " Server Group", 300, top + 4);
        ServerEdit[size_t(i)] = Edit(this, this, ("Server" + n + "Edit").c_str(), 450, top, 130);
        ComboBoxType[size_t(i)]->OnChange = [this, i](TObject*) { ComboBoxTypeChange(i); };
    }
    Label(this, this, "LabelRowStatus", "Row Status", 320, 182)->SetVisible(false);
    RowComboBox = Combo(this, this, "RowComboBox", 320, 198, 100);
    RowComboBox->SetVisible(false);

    StaticText1 = ButtonColumn(right, "StaticText1");
}

void TLoginMethodListForm::FormCreate(TObject*) {
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind == 1 ? AacLoginMethodListDefs : AacEnableMethodListDefs, MVT_UMV, 1);
        // Checked against the chosen table's variable list, so it must follow AddRequest.
        ExpectColumns(Request->Request.VarList, Columns);
        Request->Mode = 0;
        Request->BindListView(ListView1, true);
        Request->BindEdits(NameVar, "%s{l15}", ListnameEdit);
        for (int i = 0; i < 4; ++i) {
            Request->BindComboBox(TypeVar(i), ComboBoxType[size_t(i)]);
            Request->BindEdits(ServerVar(i), "%s{l15}", ServerEdit[size_t(i)]);
        }
        Request->BindComboBox(RowStatusVar, RowComboBox);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        ResetFields();
        Reset();
        Request->Get();
    });
    Frame.UpdateSampleCounter();
}

void TLoginMethodListForm::ResetFields() {
    ListnameEdit->SetText("");
    for (int i = 0; i < 4; ++i) {
        ComboBoxType[size_t(i)]->SetItemIndex(0);
        ServerEdit[size_t(i)]->SetText("");
    }
    // Item 3 is the row status that Add also sets before writing.
    RowComboBox->SetItemIndex(3);
    Frame.UpdateSampleCounter();
}

void TLoginMethodListForm::Reset() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    ListnameEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
    ResetFields();
}

void TLoginMethodListForm::ComboBoxTypeChange(int method) {
    TEdit* server = ServerEdit[size_t(method)];
    // A server group applies only to the server-group type; the text is cleared on every type
    // change.
    server->SetEnabled(ComboBoxType[size_t(method)]->ItemIndex() == ServerGroupItem);
    server->SetText("");
}

bool TLoginMethodListForm::CheckMethodOrder() {
    for (int i = 0; i < 4; ++i) {
        const TComboBox* type = ComboBoxType[size_t(i)];
        const std::string text = type->Text();
        // An empty type or "other" counts as no method (-1).
        MethodPositions[size_t(i)] = text.empty() || text == "other" ? -1 : type->ItemIndex();
    }
    bool final = false;
    for (int position : MethodPositions) {
        if (final && position != -1) return false;
        // Example: positions [5, 6, 5, -1] fail at the third method, which follows local; [6, -1,
        // -1, -1] passes.
        final = final || position == LocalItem || position == NoneItem;
    }
    return true;
}

// Relies on the positions filled by the last CheckMethodOrder and changes them in place.
void TLoginMethodListForm::SkipIneffectiveMethods(TAccessMarkGuard& marks) {
    bool final = false;
    for (int i = 0; i < 4; ++i) {
        int& position = MethodPositions[size_t(i)];
        // Every method after the first local or none is treated as absent, and both its variables
        // are marked like an empty one.
        if (final) position = -1;
        final = final || position == LocalItem || position == NoneItem;
        if (position == -1) {
            marks.Mark(TypeVar(i));
            marks.Mark(ServerVar(i));
        }
    }
}

bool TLoginMethodListForm::ConfirmOrder(bool& skip) {
    skip = false;
    // The order check also fills MethodPositions for a later SkipIneffectiveMethods.
    if (CheckMethodOrder()) return true;
    const int answer = MessageDlg("Method(s) after method local and none is(are) ineffective. Do you want to "
                                  "change your configurations?",
                                  mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
    // Yes means the user will change the methods, so nothing is written; No writes with the
    // ineffective methods skipped.
    if (answer == mrYes) return false;
    skip = true;
    return true;
}

void TLoginMethodListForm::GetButtonClick(TObject*) {
    if (Frame.Closing()) return;
    Frame.Guard([&] { Request->Get(); });
    Reset();
}

void TLoginMethodListForm::AddButtonClick(TObject*) {
    if (Frame.Closing()) return;
    const std::string name = ListnameEdit->Text();
    const auto refuse = [&](const char* text) { RefuseField(ListnameEdit, text); };
    if (name.empty()) return refuse("Name must be set.");
    // Names are compared exactly against each row's caption.
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (ListView1->Items()->Item(i)->Caption() == name)
            return refuse(
                "Has already a record with the same Login Method List Name. Please Change Login Method "
                "List Name.");
    bool skip = false;
    if (!ConfirmOrder(skip)) return;
    Frame.Guard([&] {
        // The add always goes out with row status item 3.
        RowComboBox->SetItemIndex(3);
        Frame.Write(Request, TWrite::Settings().NoRead().Also([&](TAccessMarkGuard& marks) {
            for (int i = 0; i < 4; ++i)
                if (ServerEdit[size_t(i)]->Text().empty()) marks.Mark(ServerVar(i));
            if (skip) SkipIneffectiveMethods(marks);
        }));
        // The write itself does not read, so the list is refreshed here.
        Request->Get();
    });
    Reset();
}

void TLoginMethodListForm::EditButtonClick(TObject*) {
    if (Frame.Closing()) return;
    if (ListnameEdit->Text().empty()) {
        ShowMessage("Name must be set.");
        return;
    }
    bool skip = false;
    if (!ConfirmOrder(skip)) return;
    Frame.Guard([&] {
        Frame.Write(Request,
                    TWrite::Settings().LeaveOut({RowStatusVar}).NoRead().Also([&](TAccessMarkGuard& marks) {
                        for (int i = 0; i < 4; ++i) {
                            // An empty server group is marked; a server group given for a type
                            // other than server-group marks both of that method's variables.
                            if (ServerEdit[size_t(i)]->Text().empty()) {
                                marks.Mark(ServerVar(i));
                            } else if (ComboBoxType[size_t(i)]->Text() != "server-group") {
                                marks.Mark(TypeVar(i));
                                marks.Mark(ServerVar(i));
                            }
                        }
                        if (skip) SkipIneffectiveMethods(marks);
                    }));
        Request->Get();
    });
    Reset();
}

void TLoginMethodListForm::DeleteButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // Selecting with the keys moves the selection without a click, so the
    // button may still be enabled from another row.
    if (const TListItem* selected = ListView1->Selected(); selected && selected->Caption() == "default")
        return;
    // The row is deleted by writing "destroy" to its row status, after confirmation.
    Frame.Guard([&] { ConfirmDeleteRow(Request, RowStatusVar, "destroy"); });
    Reset();
}

void TLoginMethodListForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    TListItem* selected = ListView1->Selected();
    EditButton->SetEnabled(selected != nullptr);
    // The "default" list always exists on the switch.
    DeleteButton->SetEnabled(selected && selected->Caption() != "default");
    // While a row is selected the name cannot be typed and Add is off; Edit writes the selected
    // row's fields.
    ListnameEdit->SetEnabled(!selected);
    AddButton->SetEnabled(!selected);
}
