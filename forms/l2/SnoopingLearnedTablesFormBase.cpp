/*
 * Builds the learned-table window from a TLearnedTableKind. The constructor lays out a list, one
 * labelled read-only control per field and a page control. FormCreate adds one port page per tab
 * and binds every field and tab to the request. Clicks on the list or on Refresh clear or lock the
 * entry. Fields keeps the controls in the kind's field order, and FormCreate relies on that order
 * to pair each field with its control.
 */
#include "forms/l2/SnoopingLearnedTablesFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"

using Kind = TLearnedTableKind;

// Vars 1 and 2 get the kind's address width in the layout. Entries with a format become edits, and
// those without become static texts.
const std::vector<Kind::Field> GroupTableFields{{1, "stSourceIP", "Source IP Address", nullptr},
                                                {2, "stGroupIP", "Group IP Address", nullptr},
                                                {6, "edtUptime", "Up Time", "%i"},
                                                {7, "edtpExpiryTime", "Expiry Time", "%i"}};
const std::vector<Kind::PortTab> GroupTablePortTabs{
    {3, "Include Member Ports"}, {4, "Exclude Member Ports"}, {5, "Router Ports"}};

TLearnedTableForm::TLearnedTableForm(TComponent* AOwner, const TLearnedTableKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    using namespace layout;
    ListView1 = ReportList(this, this, "ListView1", 8, 8, Inner, 110);
    // Addresses may be 32 hexadecimal digits: their fields are the widest.
    // Fields run left to right and wrap below when the row is full.
    int left = 8;
    int top = 126;
    // With an inner width of 501 and an address width of 250, the var-0 field spans 8 to 58 and
    // the source spans 68 to 318. The group would end at 578, past 509, so it wraps to left 8, top
    // 170, and the pages start at 216.
    for (const Kind::Field& f : Kind.Fields) {
        const bool address = f.Var == 1 || f.Var == 2;
        const int width = address ? Kind.AddressWidth : 50;
        if (left + width > 8 + Inner) {
            left = 8;
            top += 44;
        }
        Label(this, this, (std::string("Label_") + f.Name).c_str(), f.Label, left, top);
        TControl* c;
        if (f.Format) {
            TEdit* e = Edit(this, this, f.Name, left, top + 16, width);
            ShowOnly(e);
            c = e;
        } else {
            c = ShownText(f.Name, left, top + 18, width);
        }
        Fields.push_back(c);
        left += width + 10;
    }
    const int pagesTop = top + 46;
    // The pages stop 52 pixels above the window's height.
    PageControl1 =
        Place<TPageControl>(this, this, "PageControl1", 8, pagesTop, Inner, Kind.Height - pagesTop - 52);

    AddButtonColumn({});
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TLearnedTableForm::FormCreate(TObject*) {
    for (const Kind::PortTab& tab : Kind.PortTabs)
        PortPages.push_back(AddPortPage(tab.Caption));
    PageControl1->SetActivePageIndex(0);
    OpenTable(Kind.Table, Kind.ItemType, 3, ListView1, [&] {
        for (size_t i = 0; i < Kind.Fields.size(); ++i) {
            const Kind::Field& f = Kind.Fields[i];
            // Fields[i] was made as an edit exactly when the field has a format, so each static
            // cast matches the control's type.
            if (f.Format)
                Request->BindEdits(f.Var, f.Format, static_cast<TEdit*>(Fields[i]));
            else
                Request->BindStaticText(f.Var, static_cast<TStaticText*>(Fields[i]));
        }
        // PortPages[i] was made from PortTabs[i], so each tab's boxes bind to its own column.
        for (size_t i = 0; i < Kind.PortTabs.size(); ++i)
            BindPorts(Kind.PortTabs[i].Var, PortPages[i]);
    });
    Frame.UpdateSampleCounter();
}

void TLearnedTableForm::ResetEntryControls() {
    Frame.UncheckPortPages();
    for (TControl* c : Fields) {
        if (auto* e = dynamic_cast<TEdit*>(c))
            e->SetText("");
        else if (auto* t = dynamic_cast<TStaticText*>(c))
            t->SetCaption("");
    }
}

void TLearnedTableForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    // The ports are shown, not chosen.
    for (TStackingPortUitForm* page : PortPages)
        page->DisableAllPorts();
}

void TLearnedTableForm::btnGetClick(TObject*) {
    if (!MayReread()) return;
    // The entry clears after a read that started. After one that raised, it clears only when the
    // kind asks.
    if (StartReread() || Kind.ResetOnFailedRefresh) ResetEntryControls();
}

void TLearnedTableForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    Request = nullptr;
    PortPages.clear();
    // caFree frees the form once it closes, after the frame has closed and the pointers are
    // dropped.
    Action = caFree;
}
