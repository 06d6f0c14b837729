#pragma once
// What the table windows keyed by an address and a MAC address, with the
// ports of the entry ticked on a port sheet, do alike: ARP spoofing
// prevention, the IP-MAC-port bindings and the DHCP offer permits. A window
// W names its controls as all of them do (ListView1, edtIpAddr, edtMacAddr,
// ComboStatus, PageControl1, btnGet ... btnClose, Button1, StatusBar1, Frame,
// Request) and keeps its own coordinates, checks, port rule and writes.
#include "forms/ColumnNames.h"
#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"

#include <string>

class TStackingPortUitForm;

namespace portentry {

// The columns every such table starts with; the row status is the window's.
enum { AddressVar, MacVar, PortsVar };
// The labels those positions carry in the tables of the windows built here.
inline constexpr TColumnName EntryColumns[] = {
    {AddressVar, "IP Index"}, {AddressVar, "Address"}, {AddressVar, "Server IP"}, {AddressVar, "Gateway IP"},
    {MacVar, "MAC Address"},  {MacVar, "Client MAC"},  {MacVar, "MAC"},           {PortsVar, "Ports"},
    {PortsVar, "Portlist"}};

// The command column right of the list: Refresh, Edit (captioned as the
// window has it), Add, Delete, Close and the hidden Stop; the sample counter
// beside "Samples" at samplesTop; the status bar below.
template <class W>
void PlaceCommands(W* w, const char* editCaption, int samplesTop, TStaticText*& counter,
                   const char* counterName) {
    using namespace layout;
    w->btnGet = Button(w, w, "btnGet", "Refresh", 590, 8);
    w->btnEdit = Button(w, w, "btnEdit", editCaption, 590, 40);
    w->btnAdd = Button(w, w, "btnAdd", "Add", 590, 72);
    w->btnDelete = Button(w, w, "btnDelete", "Delete", 590, 104);
    w->btnClose = Button(w, w, "btnClose", "Close", 590, 136);
    w->Button1 = Button(w, w, "Button1", "Stop", 590, 168);
    w->Button1->SetVisible(false);
    Label(w, w, "LabelSamples", "Samples", 590, samplesTop);
    counter = Counter(w, w, counterName, 640, samplesTop);
    w->StatusBar1 = StatusBar(w, w);
}

// The handlers all of them have; Stop and the list's change event, where a
// window has them, are its own.
template <class W> void WireCommands(W* w) {
    w->btnGet->OnClick = [w](TObject* s) { w->btnGetClick(s); };
    w->btnEdit->OnClick = [w](TObject* s) { w->btnEditClick(s); };
    w->btnAdd->OnClick = [w](TObject* s) { w->btnAddClick(s); };
    w->btnDelete->OnClick = [w](TObject* s) { w->btnDeleteClick(s); };
    w->btnClose->OnClick = [w](TObject* s) { w->btnCloseClick(s); };
    w->ListView1->OnClick = [w](TObject* s) { w->ListView1Click(s); };
    w->OnCreate = [w](TObject* s) { w->FormCreate(s); };
    w->OnClose = [w](TObject* s, TCloseAction& a) { w->FormClose(s, a); };
}

// The port sheet on PageControl1 bound to the port list, then the list, the
// address edit (addressFormat), the MAC edit (twelve hex digits), the hidden
// status combo, the status line and the sample counter. Raises what the
// bindings raise; run it inside the window's guard.
template <class W>
TStackingPortUitForm* BindEntry(W* w, const std::string& portsCaption, const char* addressFormat,
                                int statusVar, TStaticText* counter) {
    ExpectColumns(w->Request->Request.VarList, EntryColumns);
    TStackingPortUitForm* ports = w->Frame.AddPortPage(portsCaption, w->PageControl1, w->Request, PortsVar);
    w->Request->BindListView(w->ListView1, true);
    w->Request->BindEdits(AddressVar, addressFormat, w->edtIpAddr);
    w->Request->BindEdits(MacVar, "%s{l12}", w->edtMacAddr);
    w->Request->BindComboBox(statusVar, w->ComboStatus);
    w->Frame.ReportTo(w->Request);
    w->Frame.BindSampleCounter(w->ListView1, counter);
    return ports;
}

// Whether a click may act: the window open and its request idle.
template <class W> bool Ready(const W* w) {
    return !w->Frame.Closing() && w->Request && !TFeatureFrame::IsBusy(w->Request);
}

// After a write of the entry: the list read again when the write ran to its
// end (the request has shown a refusal itself), else the entry reset unless
// the window is closing.
template <class W, class Reset> void AfterWrite(W* w, bool written, Reset reset) {
    if (written)
        w->btnGetClick(nullptr);
    else if (!w->Frame.Closing())
        reset();
}

// FormClose: the frame's close (the port sheet goes with it), then the window
// forgets its request and sheet and is freed.
template <class W> void CloseEntry(W* w, TStackingPortUitForm*& ports, TCloseAction& action) {
    w->Frame.Close(w->ListView1);
    w->Request = nullptr;
    ports = nullptr;
    action = caFree;
}

} // namespace portentry
