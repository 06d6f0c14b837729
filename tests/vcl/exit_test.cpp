// Components the program leaves with the application object at exit: they
// are let go when static objects are destroyed, after Qt's own globals may
// be gone, so the process must still end cleanly (checked by the exit
// status, under the sanitizers too).
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(Exit, FormsStillOwnedByTheApplicationAtExit) {
    auto* form = Create<TForm>(Application);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    auto* timer = new TTimer(Application);
    timer->SetEnabled(false);
    new TComponent(Application);
    form->Show();
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Application->ComponentCount(), 3);
}

} // namespace
