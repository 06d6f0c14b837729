/*
 * Builds a modal settings window around requests its caller owns, and reads the chosen request
 * once the window's loop runs. One of SetEditorPanel, SetListViewPanel or SetPagedMode fixes
 * FormType once. Each new panel appends its request to RequestList in creation order, so in paged
 * mode a page's Tag indexes its request. RefreshActivePage runs from the posted refresh message
 * and from page changes: it switches off the previous request, waits until the new one has nothing
 * outstanding, then calls its Get. Closing stops and waits for each request; destruction ends
 * FLifetime so a running wait gives up, then switches the requests off.
 */
#include "gui/GUIConfigForm.h"

#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "vcl/ComCtrls.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

// Either is enough to keep a wait going: the controls' busy flag or any exchange of the inner
// request still counted as outstanding.
bool HasAnswerOutstanding(const KvSNMPRequest2Controls* request) {
    return request->Busy || request->Request.Outstanding > 0;
}

// Lets answers and time-outs in until the request has nothing outstanding,
// or until boundMs have passed (0: no bound; the request's own time-out
// ends the wait). False when the owner's lifetime ended meanwhile (the owner
// and the request may then be gone).
bool WaitUntilIdle(KvSNMPRequest2Controls* request, const KvLifetime& owner, uint64_t boundMs) {
    // Run gets the token rather than the owner, because a message handled inside the pump may
    // destroy the owner.
    const std::weak_ptr<void> token = owner.Token();
    const uint64_t start = GetTickCount();
    while (HasAnswerOutstanding(request)) {
        // With boundMs 0 this test is skipped, and only the request going idle ends the loop.
        if (boundMs != 0 && GetTickCount() - start >= boundMs) break;
        // Each round pumps window messages so answers and time-outs get handled, then blocks on
        // the session for at most 20 ms; the check is repeated inside because the pump may already
        // have finished the request.
        const bool alive = KvLifetime::Run(token, {[] { Application->ProcessMessages(); },
                                                   [request] {
                                                       // Sleeps until a datagram arrives or the pump is due again.
                                                       if (HasAnswerOutstanding(request) && GlobalSnmp)
                                                           GlobalSnmp->WaitForEvents(20);
                                                   }});
        // The owner ended during the pump, so neither it nor the request is touched again.
        if (!alive) return false;
    }
    return true;
}

// The longest a request's exchange can take: every try waits its time-out
// (hundredths of a second), and a second more for the pump and discovery.
uint64_t ExchangeBoundMs(const KvSNMPRequest2Controls* request) {
    // Timeout is in hundredths, so times 10 gives milliseconds, and negatives count as 0. For
    // example, Timeout 300 and Retries 2 give 3000 ms × 3 tries + 1000 = 10000 ms.
    const uint64_t timeout = uint64_t(std::max(0, request->Request.Timeout)) * 10;
    const uint64_t tries = uint64_t(std::max(0, request->Request.Retries)) + 1;
    return timeout * tries + 1000;
}

} // namespace

TConfigForm::TConfigForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("ConfigForm");
    SetBounds(Left(), Top(), 159, 105);
    SetColor(clBtnFace);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    CurrentRequest = nullptr;
    RequestList = std::make_unique<std::vector<KvSNMPRequest2Edits*>>();
    SetPosition(poMainFormCenter);
    FormType = 0;
    // This is posted rather than called so the first read waits for the message loop, by which
    // time the form type and its panels are set.
    PostMessage(WM_CONFIGFORM_REFRESH, 0, 0);
}

TConfigForm::~TConfigForm() = default;

void TConfigForm::BeforeDestruction() {
    // A window destroyed without being closed tells its reads to end; their
    // last answers find no controls any more.
    FLifetime.End(); // a wait that is running gives up
    // Switching every request off stops further reads; the list is then dropped so that nothing
    // later touches the requests.
    if (RequestList)
        for (KvSNMPRequest2Edits* request : *RequestList)
            request->Request.Active = false;
    RequestList.reset();
    TForm::BeforeDestruction();
}

TSNMPEditorPanel* TConfigForm::SetEditorPanel(KvSNMPRequest2Edits* request) {
    // Each setter requires FormType 0, so a window takes exactly one shape.
    if (FormType != 0) throw Exception("Can not change Type of a Config Form!");
    FormType = 1;
    TSNMPEditorPanel* panel = NewEditorPanel(this, request);
    // The window only grows to fit the panel; it never shrinks.
    if (ClientWidth() < panel->Width()) SetClientWidth(panel->Width());
    if (ClientHeight() < panel->Height()) SetClientHeight(panel->Height());
    return panel;
}

void TConfigForm::SetPagedMode() {
    if (FormType != 0) throw Exception("Can not change Type of a Config Form!");
    FormType = 3;
    // The window owns the page control; pages come later through AddEditorPage or AddListViewPage.
    PageControl = new TPageControl(this);
    PageControl->SetParent(this);
    PageControl->SetMultiLine(true);
    PageControl->OnChange = [this](TObject* sender) { PageChange(sender); };
}

TSNMPListViewPanel* TConfigForm::SetListViewPanel(KvSNMPRequest2Edits* request, int addRow, const char* addText,
                                                  int deleteRow, const char* deleteText) {
    if (FormType != 0) throw Exception("Can not change Type of a Config Form!");
    FormType = 2;
    TSNMPListViewPanel* panel = NewListViewPanel(this, request, addRow, addText, deleteRow, deleteText);
    if (ClientWidth() < panel->Width()) SetClientWidth(panel->Width());
    if (ClientHeight() < panel->Height()) SetClientHeight(panel->Height());
    return panel;
}

template <class Panel, class Make>
Panel* TConfigForm::AddPage(const std::string& caption, bool alignNoneFirst, Make makePanel) {
    auto* sheet = new TTabSheet(PageControl);
    sheet->SetCaption(caption);
    // The page index, which is also the index of the page's request.
    sheet->Tag = PageControl->PageCount();
    sheet->SetAlign(alNone);
    sheet->SetPageControl(PageControl);

    // With alignNoneFirst the page control leaves client alignment before the panel is made;
    // otherwise it leaves only afterwards.
    if (alignNoneFirst) PageControl->SetAlign(alNone);
    Panel* panel = makePanel(sheet);
    PageControl->SetAlign(alNone);
    // Sizes grow outward: the sheet to the panel, the page control to the sheet plus its tab row,
    // then the window to the page control. After that the sheet and the page control return to
    // client alignment.
    if (sheet->Width() < panel->Width()) sheet->SetWidth(panel->Width());
    if (sheet->Height() < panel->Height()) sheet->SetHeight(panel->Height());
    if (PageControl->Width() < sheet->Width()) PageControl->SetWidth(sheet->Width());
    const int tabHeight = PageControl->TabHeight(); // 0 while tab heights are automatic
    if (PageControl->Height() < tabHeight + sheet->Height()) PageControl->SetHeight(tabHeight + sheet->Height());
    sheet->SetAlign(alClient);
    if (ClientWidth() < PageControl->Width()) SetClientWidth(PageControl->Width());
    if (ClientHeight() < PageControl->Height()) SetClientHeight(PageControl->Height());
    PageControl->SetAlign(alClient);
    return panel;
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const std::string& caption, KvSNMPRequest2Edits* request) {
    if (FormType != 3) throw Exception("Can not add editor page to a none-page pannel!");
    return AddPage<TSNMPEditorPanel>(caption, false,
                                     [&](TTabSheet* sheet) { return NewEditorPanel(sheet, request); });
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const std::string& caption, KvSNMPRequest2Edits* request,
                                                 int addRow, const char* addText, int deleteRow,
                                                 const char* deleteText) {
    if (FormType != 3) throw Exception("Can not add listview page to a none-page pannel!");
    return AddPage<TSNMPListViewPanel>(caption, true, [&](TTabSheet* sheet) {
        return NewListViewPanel(sheet, request, addRow, addText, deleteRow, deleteText);
    });
}

TSNMPEditorPanel* TConfigForm::NewEditorPanel(TWinControl* parent, KvSNMPRequest2Edits* request) {
    // The request is recorded before the panel exists, which keeps RequestList in page order.
    // After close the list is null and nothing is recorded.
    if (RequestList) RequestList->push_back(request);
    auto* panel = new TSNMPEditorPanel(parent, request);
    panel->FitHostForm(this);
    return panel;
}

TSNMPListViewPanel* TConfigForm::NewListViewPanel(TWinControl* parent, KvSNMPRequest2Edits* request, int addRow,
                                                  const char* addText, int deleteRow, const char* deleteText) {
    if (RequestList) RequestList->push_back(request);
    auto* panel = new TSNMPListViewPanel(parent, request);
    panel->FitHostForm(this);
    if (addText) panel->SetAddStatus(addRow, addText);
    if (deleteText) panel->SetDeleteStatus(deleteRow, deleteText);
    return panel;
}

void TConfigForm::WndProc(TMessage& message) {
    // The posted refresh is handled here and never reaches the base window procedure.
    if (message.Msg == WM_CONFIGFORM_REFRESH) {
        RefreshMessage(message);
        return;
    }
    TForm::WndProc(message);
}

void TConfigForm::RefreshMessage(TMessage& /*message*/) {
    RefreshActivePage();
}

void TConfigForm::RefreshActivePage() {
    // After close or destruction the list is gone, so nothing is read.
    if (!RequestList) return;
    KvSNMPRequest2Edits* request = nullptr;
    switch (FormType) {
    case 0:
        return;
    case 1:
    case 2:
        if (RequestList->empty()) return;
        request = RequestList->front();
        break;
    case 3: {
        TTabSheet* page = PageControl ? PageControl->ActivePage() : nullptr;
        // With no active page, or a Tag outside RequestList, the current request keeps running
        // unchanged.
        if (!page || page->Tag < 0 || size_t(page->Tag) >= RequestList->size()) return;
        request = (*RequestList)[size_t(page->Tag)];
        break;
    }
    default:
        throw Exception("Refresh a Form with unknown Form Type!");
    }
    // The previous request is switched off before the wait, so its walk stops while the new one is
    // waited for.
    if (CurrentRequest) CurrentRequest->Request.Active = false;
    CurrentRequest = request;
    // A walk stopped a moment ago may still have an answer out; a second
    // walk on the same request now would fill one list twice.
    if (!WaitUntilIdle(request, FLifetime, ExchangeBoundMs(request))) return;
    if (CurrentRequest != request) return; // another page was chosen meanwhile
    request->Request.Active = true;
    // A failing Get is shown in the request's own status line instead of leaving the message
    // handler as an exception.
    try {
        request->Get();
    } catch (const Exception& e) {
        request->ShowStatus(e.Message);
    }
}

void TConfigForm::PageChange(TObject* /*sender*/) {
    RefreshActivePage();
}

void TConfigForm::StopRequests() {
    if (!RequestList) return;
    // A copy is walked because each wait pumps messages, and destruction can reset RequestList
    // meanwhile.
    const std::vector<KvSNMPRequest2Edits*> requests = *RequestList;
    for (KvSNMPRequest2Edits* request : requests) {
        request->Request.Active = false;
        // With no bound, each request waits out its own time-outs. If the window ends during a
        // wait, the remaining requests are left to BeforeDestruction, which switches them all off.
        if (!WaitUntilIdle(request, FLifetime, 0)) return;
    }
}

void TConfigForm::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    StopRequests();
    // Dropping the list detaches the requests from this window, so later refreshes and destruction
    // skip them.
    RequestList.reset();
}
