/*
 * Builds the parts the ACL windows share: a right-aligned 96-pixel column with a sunken, centred
 * counter and a "Samples" label, buttons placed in that column, and a panel filling the rest with
 * a read-only report list on top and a one-panel status bar at the bottom. Every control is
 * created with the form as its VCL owner, so the form frees them. Each builder returns its
 * controls for the caller to keep and fill.
 */
#include "forms/acl/AclWindowParts.h"

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

TAclButtonColumn MakeAclButtonColumn(TForm* form, const char* counterName, const char* samplesName) {
    auto* panel = new TPanel(form);
    panel->SetName("Panel1");
    panel->SetParent(form);
    panel->SetCaption("");
    panel->SetWidth(96);
    // The width is set before alRight, which keeps those 96 pixels and stretches the column only
    // in height.
    panel->SetAlign(alRight);
    auto* counter = new TStaticText(form);
    counter->SetName(counterName);
    counter->SetParent(panel);
    counter->SetAutoSize(false);
    counter->SetAlignment(taCenter);
    counter->SetBorderStyle(sbsSunken);
    // Left 10 and width 75 are the same as the buttons', so the counter lines up with the buttons
    // below it.
    counter->SetBounds(10, 12, 75, 19);
    auto* samples = new TLabel(form);
    if (samplesName) samples->SetName(samplesName);
    samples->SetParent(panel);
    samples->SetCaption("Samples");
    samples->SetLeft(26);
    samples->SetTop(36);
    return {panel, counter, samples};
}

TButton* MakeAclColumnButton(TForm* form, TWinControl* column, const char* name, const char* caption,
                             int top) {
    auto* b = new TButton(form);
    b->SetName(name);
    b->SetParent(column);
    b->SetCaption(caption);
    // Callers choose only the top, so every button shares the counter's left edge and width.
    b->SetBounds(10, top, 75, 25);
    return b;
}

TAclListArea MakeAclListArea(TForm* form, int listHeight) {
    auto* panel = new TPanel(form);
    panel->SetName("Panel2");
    panel->SetParent(form);
    panel->SetCaption("");
    panel->SetBevelOuter(bvNone);
    panel->SetAlign(alClient);
    auto* list = new TListView(form);
    list->SetName("ListView1");
    list->SetParent(panel);
    list->SetViewStyle(vsReport);
    list->SetRowSelect(true);
    list->SetReadOnly(true);
    list->SetGridLines(true);
    list->SetHideSelection(false);
    list->SetHeight(listHeight);
    // The height is set before alTop, which keeps it and spans the list across the panel's width.
    list->SetAlign(alTop);
    auto* status = new TStatusBar(form);
    status->SetName("StatusBar1");
    status->SetParent(panel);
    status->SetAlign(alBottom);
    status->Panels()->Add()->SetWidth(50);
    return {panel, list, status};
}
