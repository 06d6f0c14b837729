#pragma once
// The stacked-unit port selector: a borderless form embedded in a panel or
// tab sheet, one page per unit (1 to 12) with 64 port check boxes each, all
// 768 boxes kept in one list in flat port-index order, (unit - 1) * 64 +
// port - 1, so a port-list binding maps box i to bit i. Everything is built
// hidden; FillPortSelector (MainUnitState.h) shows the present units.
// Construct it with Create<TStackingPortUitForm>(owner) so that FormCreate
// makes the lists.
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

class TStackingPortUitForm : public TForm {
public:
    explicit TStackingPortUitForm(TComponent* AOwner);

    TPageControl* UnitPageControl;
    // Every port box (TCheckBox*) in creation order, which is the flat port
    // index. A host may clear and free this list and the next and set them
    // to null before it frees the selector.
    TList* PortBoxList = nullptr;
    // Every unit tab sheet (TTabSheet*); sheet u - 1 is unit u.
    TList* TabSheetList = nullptr;

    void FormCreate(TObject* Sender);
    void AddUnitPage(const std::string& caption, int portCount, int columns);
    void CreatePortBoxes(TScrollBox* box, int count, int columns);
    void ShowUnitPorts(const std::string& unitText, const std::string& modelText, int portCount);
    void UncheckAllPorts();
    void CheckAllPorts();
    void EnableAllPorts();
    void DisableAllPorts();
    int CountCheckedPorts();
    void FormDestroy(TObject* Sender);

    // The port boxes as KvSNMPRequest2Edits::BindCheckBoxes takes them.
    std::vector<TCheckBox*> PortBoxes() const;

private:
    template <class F> void ForEachBox(F f);
    TComponentRef<TScrollBox> FLastScrollBox;
    // What this selector created, whatever a host did to the lists since.
    std::vector<TComponentRef<TCheckBox>> FCreatedBoxes;
    std::vector<TComponentRef<TTabSheet>> FCreatedSheets;
};
