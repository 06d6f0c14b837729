// The message loop of the program: Run shows the main form, closing it ends
// the loop, and the application's forms are destroyed when Run returns.
// Kept in its own executable because a terminated application stays so.
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

class MainForm : public TForm {
public:
    explicit MainForm(TComponent* owner) : TForm(owner) {
        OnActivate = [](TObject*) { Log.push_back("activate"); };
        OnClose = [](TObject*, TCloseAction&) { Log.push_back("close"); };
    }
    ~MainForm() override { Log.push_back("destroyed"); }
};

MainForm* TheMainForm = nullptr;

TEST(Application, RunEndsWhenTheMainFormClosesAndEndsModalLoops) {
    Application->Initialize();
    Application->SetTitle("VQR-7480-52P");
    Application->CreateForm(TheMainForm);
    ASSERT_EQ(Application->MainForm(), TheMainForm);
    TComponentRef<TForm> dialog = Create<TForm>(Application);
    TModalResult dialogResult = mrNone;
    vcl::testing::ModalDriver driver;
    // Closing the main form while a modal form runs ends both loops.
    driver.Then([](TForm*) { TheMainForm->Close(); });
    PostCall(nullptr, [&] { dialogResult = dialog->ShowModal(); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(dialogResult, mrCancel);
    EXPECT_FALSE(dialog) << "Run destroys the application's forms";
    EXPECT_EQ(Log, (std::vector<std::string>{"activate", "close", "activate", "destroyed"}));
}

} // namespace
