#include "gui/FieldRefusal.h"

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

bool RefuseField(TWinControl* field, const std::string& message) {
    ShowMessage(message);
    return RefuseField(field);
}

bool RefuseField(TWinControl* field) {
    // The field becomes its window's active control: focused at once when
    // the window shows and the field can take it, else when the window is
    // shown next. A shut field is left alone; the message has to do.
    if (field && field->Enabled())
        if (TForm* window = GetParentForm(field)) window->SetActiveControl(field);
    return false;
}

bool RequireField(bool passed, TWinControl* field, const std::string& message) {
    return passed || RefuseField(field, message);
}

bool RequireField(bool passed, TWinControl* field) {
    return passed || RefuseField(field);
}
