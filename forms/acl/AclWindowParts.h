#pragma once
// What the ACL profile and rule windows build alike around their editors:
// the right-hand column with the sample counter and the buttons, and the
// client area with the list on top and the status bar at the bottom.
class TButton;
class TForm;
class TLabel;
class TListView;
class TPanel;
class TStaticText;
class TStatusBar;
class TWinControl;

struct TAclButtonColumn {
    TPanel* Panel;
    TStaticText* Counter;
    TLabel* Samples;
};
// The column "Panel1" with its counter and "Samples" label; a null name leaves the label unnamed.
TAclButtonColumn MakeAclButtonColumn(TForm* form, const char* counterName, const char* samplesName);
// One button of the column, at the column's left.
TButton* MakeAclColumnButton(TForm* form, TWinControl* column, const char* name, const char* caption,
                             int top);

struct TAclListArea {
    TPanel* Panel;
    TListView* List;
    TStatusBar* Status;
};
// "Panel2" filling the rest of the window, "ListView1" of the given height and "StatusBar1".
TAclListArea MakeAclListArea(TForm* form, int listHeight);
