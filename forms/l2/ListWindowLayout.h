#pragma once
// The designed layout shared by the list and settings windows of this
// folder: a status bar with one panel at the bottom, a column of buttons on
// the right with the "Samples" counter under them, and controls placed at
// designed pixel positions.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

namespace listwindow {

// The status bar with its one panel, aligned to the bottom.
TStatusBar* AddStatusBar(TForm* form);
// The right-hand button column (a borderless panel, 100 pixels wide).
TPanel* AddButtonColumn(TForm* form);
// Button k of the column, 30 pixels apart from the top.
TButton* AddColumnButton(TPanel* column, const std::string& name, const std::string& caption, int k);
// The label "Samples" and the counter below button k-1.
TStaticText* AddSampleCounter(TPanel* column, const std::string& name, int k);
// A report list view with row selection, aligned as given.
TListView* AddListView(TWinControl* parent, const std::string& name, TAlign align);
// A panel without bevels, aligned as given (alNone keeps the bounds).
TPanel* AddPanel(TWinControl* parent, const std::string& name, TAlign align, int height);

TLabel* AddLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top);
TStaticText* AddStaticText(TWinControl* parent, const std::string& name, int left, int top, int width);
TEdit* AddEdit(TWinControl* parent, const std::string& name, int left, int top, int width);
TComboBox* AddComboBox(TWinControl* parent, const std::string& name, int left, int top, int width);
TCheckBox* AddCheckBox(TWinControl* parent, const std::string& name, const std::string& caption, int left,
                       int top, int width);

} // namespace listwindow
