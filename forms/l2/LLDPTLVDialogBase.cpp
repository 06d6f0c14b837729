/*
 * Builds a dialog of four check boxes, one for each entry of the shape's name list, with Set and
 * Close buttons. Each activation ticks the boxes whose names occur in the opening window's edit
 * text. Set writes the ticked names back into that edit, and Close leaves the edit as it was. Both
 * untick every box and then close the dialog.
 */
#include "forms/l2/LLDPTLVDialogBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"

using namespace layout;

TLLDPTLVDialogBase::TLLDPTLVDialogBase(TComponent* AOwner, const TLLDPTLVDialogShape& shape)
    : TForm(AOwner), FShape(shape) {
    SetName(shape.FormName);
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetWidth(shape.Width);
    SetHeight(shape.Height);
    for (size_t k = 0; k < Boxes.size(); ++k)
        Boxes[k] = Box(this, this, shape.BoxNames[k], shape.Names[k].Name, 16, 16 + 28 * int(k), 160);
    SetButton = Button(this, this, "SetButton", "Set Checked", shape.Width - 104, 16, 80);
    CloseButton = Button(this, this, "CloseButton", "Close", shape.Width - 104, 52, 80);
    ScaleDesignedForm(this);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLLDPTLVDialogBase::FormActivate(TObject*) {
    SetCaption(std::string(FShape.CaptionTitle) + AgentIpText);
    if (FShape.HiddenBox >= 0) Boxes[size_t(FShape.HiddenBox)]->SetVisible(false);
    // A hidden box is ticked from the text all the same, so that the bit it
    // stands for is written back as the agent reported it.
    const TEdit* edit = WindowTLVsEdit();
    const std::string text = edit ? edit->Text() : std::string();
    for (size_t k = 0; k < Boxes.size(); ++k)
        if (text.find(FShape.Names[k].Name) != std::string::npos) Boxes[k]->SetChecked(true);
}

void TLLDPTLVDialogBase::SetButtonClick(TObject*) {
    // The text starts as a lone space, and that space is how the first ticked name is told from
    // later ones. Ticking boxes 0 and 2 gives " name0,name2", and ticking none writes a single
    // space.
    std::string text = " ";
    for (size_t k = 0; k < Boxes.size(); ++k) {
        if (!Boxes[k]->Checked()) continue;
        if (text != " ") text += ",";
        text += FShape.Names[k].Name;
    }
    if (TEdit* edit = WindowTLVsEdit()) edit->SetText(text);
    UncheckAll();
    Close();
}

void TLLDPTLVDialogBase::CloseButtonClick(TObject*) {
    UncheckAll();
    Close();
}

void TLLDPTLVDialogBase::UncheckAll() {
    for (TCheckBox* box : Boxes)
        box->SetChecked(false);
}
