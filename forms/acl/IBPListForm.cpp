/*
 * Builds and runs one read-only table window from a TIBPListShape. The constructor lays out a
 * right-hand button column, the fields panel, an optional port page and the list, and places the
 * fields and the status line by the shape's layout. FormCreate then binds the fields, list and
 * ports to one request and reads the table. Refresh and list clicks re-read the table or clear the
 * fields through Reset, and FormClose drops the request and frees the window.
 */
#include "forms/acl/IBPListForm.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/Graphics.h"

#include <algorithm>

TIBPListForm::TIBPListForm(TComponent* AOwner, TIBPListShape shape)
    : TForm(AOwner), FShape(std::move(shape)) {
    SetPosition(poScreenCenter);
    SetWidth(FShape.Width);
    SetHeight(FShape.Height);
    // A port index of 0 or more marks a rule list, which gets a wider button column, a splitter
    // and the port page.
    const bool rules = FShape.PortIndex >= 0;

    // With rules the column is 122 wide, otherwise 96; in the 600-wide mask window, Panel1 starts
    // at x 504.
    const int column = rules ? 122 : 96;
    Panel1 = layout::Place<TPanel>(this, this, "Panel1", FShape.Width - column, 0, column, 0);
    Panel1->SetCaption("");
    Panel1->SetAlign(alRight);
    const int left = rules ? 23 : 10;
    RefreshButton = layout::Button(this, Panel1, FShape.RefreshName, "Refresh", left, 12);
    StaticText1 = layout::Place<TStaticText>(this, Panel1, "StaticText1", left, 48, 75, 19);
    StaticText1->SetAutoSize(false);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    btnClose = layout::Button(this, Panel1, "btnClose", "Close", left, 80);

    using TLayout = TIBPListShape::TLayout;
    if (rules) {
        // Three pixels to the left of the button column, which is why room below subtracts 125,
        // that is 122 plus 3, for rule lists.
        Splitter1 = layout::Place<TSplitter>(this, this, "Splitter1", FShape.Width - column - 3, 0, 3, 0);
        Splitter1->SetAlign(alRight);
    }
    // Only FieldsBelow puts the status line straight on the form; the other two layouts create it
    // inside Panel2 or Panel3 further down, so exactly one branch sets StatusBar1 before SetTop
    // uses it.
    if (FShape.Layout == TLayout::FieldsBelow)
        StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kDefaultPanel);
    Panel2 = layout::Place<TPanel>(this, this, "Panel2", 0, 0, 0, 0);
    Panel2->SetCaption("");
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetAlign(alClient);
    if (FShape.Layout == TLayout::FieldsAbove)
        StatusBar1 = layout::StatusBar(this, Panel2, "StatusBar1", layout::kDefaultPanel);
    Panel3 = layout::Place<TPanel>(this, Panel2, "Panel3", 0, 0, 0, 56);
    Panel3->SetCaption("");
    Panel3->SetBevelOuter(bvNone);
    if (rules) {
        auto* ports = layout::Place<TPanel>(this, Panel2, "StackingPortPanel", 0, 0, 0, 250);
        ports->SetCaption("");
        ports->SetBevelOuter(bvNone);
        ports->SetAlign(alBottom);
        PageControl1 = layout::Place<TPageControl>(this, ports, "PageControl1", 0, 0, 0, 0);
        PageControl1->SetAlign(alClient);
        // Under the fields (Ethernet rules) or under the list (IP rules), above the status line.
        ports->SetTop(FShape.Height);
    }
    // Only FieldsAbove puts the fields over the list; in both other layouts Panel3 sits under it.
    Panel3->SetAlign(FShape.Layout == TLayout::FieldsAbove ? alTop : alBottom);
    // Fields side by side, the next row when the line is full.
    const int room = FShape.Width - (rules ? 125 : 96) - 16;
    // Traced for the mask window: room is 600-96-16 = 488; Profile ID takes max(60, 80)+16 = 96,
    // Source MAC Address Mask takes max(110, 184)+16 = 200 and ends at 304, and Source IP Address
    // Mask needs 192 more, 496 > 488, so it wraps to x 8, y 52.
    int x = 8, y = 6;
    for (const TIBPField& field : FShape.Fields) {
        // A field with no format is a combo and gets 80, a "%s" field gets 110, and any other
        // format gets 60; the step then widens to 8 pixels per caption letter when that is larger.
        const int width = !field.Format ? 80 : std::string(field.Format) == "%s" ? 110 : 60;
        const int step = std::max(width, 8 * int(std::string(field.Caption).size())) + 16;
        // The first field of a row is never wrapped, so a field wider than the room still gets a
        // row to itself.
        if (x > 8 && x + step > room) {
            x = 8;
            y += 46;
        }
        layout::Label(this, Panel3, std::string("lbl") + field.Name, field.Caption, x, y);
        if (field.Format) {
            auto* edit = layout::Place<TEdit>(this, Panel3, field.Name, x, y + 18, width, 21);
            edit->SetReadOnly(true);
            // Edits holds the formatted fields in field order, and FormCreate hands them out by a
            // running index in that same order.
            Edits.push_back(edit);
        } else {
            Combo = layout::Place<TComboBox>(this, Panel3, field.Name, x, y + 18, width, 21);
            Combo->SetStyle(csDropDownList);
            Combo->SetEnabled(false);
        }
        x += step;
    }
    // The label sits at y and the 21-high edit at y+18, so y+50 leaves a margin under the last
    // row; the wrapped mask window gives 102.
    Panel3->SetHeight(y + 50);
    if (FShape.Layout == TLayout::StatusInFields) {
        StatusBar1 = layout::StatusBar(this, Panel3, "StatusBar1", layout::kDefaultPanel);
        Panel3->SetHeight(y + 50 + StatusBar1->Height());
    }
    // The status line stays the lowest of the bottom-aligned rows.
    StatusBar1->SetTop(FShape.Height + 300);
    ListView1 = layout::Place<TListView>(this, Panel2, "ListView1", 0, 0, 0, 0);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetGridLines(true);
    ListView1->SetHideSelection(false);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TIBPListForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TIBPListForm::FormCreate(TObject* /*Sender*/) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        // Request stays null until this point, and RefreshClick relies on that check.
        Request = Frame.AddRequest(FShape.Table, MVT_UMV, FShape.KeyCount);
        Request->Mode = 0; // synchronous: the table is read before the window shows
        if (FShape.PortIndex >= 0)
            PortSelector = Frame.AddPortPage("Ports", PageControl1, Request, FShape.PortIndex);
        Request->BindListView(ListView1, true);
        // edit counts only formatted fields, so Edits[edit] is the edit that the constructor made
        // for field i; the field without a format binds to Combo instead.
        size_t edit = 0;
        for (size_t i = 0; i < FShape.Fields.size(); ++i) {
            if (FShape.Fields[i].Format)
                Request->BindEdits(int(i), FShape.Fields[i].Format, Edits[edit++]);
            else
                Request->BindComboBox(int(i), Combo);
        }
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Request->Request.Active = true;
        Request->Get();
    });
    Frame.UpdateSampleCounter();
    Reset();
}

void TIBPListForm::Reset() {
    for (TEdit* edit : Edits)
        edit->SetText("");
    if (Combo) {
        Combo->SetItemIndex(-1);
        Combo->SetEnabled(false);
    }
    if (PortSelector) PortSelector->UncheckAllPorts();
}

void TIBPListForm::RefreshClick(TObject* /*Sender*/) {
    // Nothing is read before FormCreate or after FormClose, when Request is null, or while the
    // request is still busy.
    if (!Request || TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([&] {
        Request->Request.Active = true;
        Request->Get();
    });
    Reset();
}

void TIBPListForm::ListView1Click(TObject* /*Sender*/) {
    // A click that leaves no row selected clears the fields; a click on a row leaves filling them
    // to the bindings from FormCreate and only keeps the combo disabled.
    if (!ListView1->Selected()) {
        Reset();
        return;
    }
    if (Combo) Combo->SetEnabled(false);
}

void TIBPListForm::btnCloseClick(TObject* /*Sender*/) {
    Close();
}

void TIBPListForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
    // Request and PortSelector are nulled after Frame.Close so that a late Refresh click returns
    // early and Reset skips the ports; caFree frees the window on close.
    Frame.Close(ListView1);
    Request = nullptr;
    PortSelector = nullptr;
    Action = caFree;
}
