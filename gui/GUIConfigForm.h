#pragma once
// The generic modal window of the menu commands: a settings editor over one
// request, or one page per request. It starts its first read by itself once
// its modal loop runs; the requests stay its caller's.
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvLifetime.h"
#include "vcl/Forms.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TPageControl;

// Posted by the constructor: the first read, once the window's loop runs.
constexpr unsigned WM_CONFIGFORM_REFRESH = WM_APP + 1234;

class TConfigForm : public TForm {
public:
    explicit TConfigForm(TComponent* AOwner);
    ~TConfigForm() override;
    void BeforeDestruction() override;

    TSNMPEditorPanel* SetEditorPanel(KvSNMPRequest2Edits* request);
    // A table view. A status row of -1 with a null text: no Add (no Delete).
    TSNMPListViewPanel* SetListViewPanel(KvSNMPRequest2Edits* request, int addRow, const char* addText,
                                         int deleteRow, const char* deleteText);
    void SetPagedMode();
    TSNMPEditorPanel* AddEditorPage(const std::string& caption, KvSNMPRequest2Edits* request);
    TSNMPListViewPanel* AddListViewPage(const std::string& caption, KvSNMPRequest2Edits* request, int addRow,
                                        const char* addText, int deleteRow, const char* deleteText);
    TSNMPEditorPanel* NewEditorPanel(TWinControl* parent, KvSNMPRequest2Edits* request);
    TSNMPListViewPanel* NewListViewPanel(TWinControl* parent, KvSNMPRequest2Edits* request, int addRow,
                                         const char* addText, int deleteRow, const char* deleteText);
    void RefreshActivePage();
    void PageChange(TObject* sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // 0 none, 1 editor, 2 table, 3 paged; set once.
    uint8_t FormType = 0;
    // Not owned; null once FormClose has run.
    std::unique_ptr<std::vector<KvSNMPRequest2Edits*>> RequestList;
    TPageControl* PageControl = nullptr;
    KvSNMPRequest2Edits* CurrentRequest = nullptr;

protected:
    void WndProc(TMessage& message) override;

private:
    // Sizes a new page and the window to the panel made by makePanel.
    template <class Panel, class Make>
    Panel* AddPage(const std::string& caption, bool alignNoneFirst, Make makePanel);
    void RefreshMessage(TMessage& message);
    // Stops every request and waits until each is idle.
    void StopRequests();
    // Ends when destruction begins: a wait for the requests gives up then.
    KvLifetime FLifetime;
};
