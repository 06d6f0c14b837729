// Message files: the directory is the help path less its last 12
// characters, so a translated "Ok!" shows in the status line; a help path of
// 12 characters reads them from the current directory.
#include "main_fixture.h"

#include "tests/support/TestAgent.h"

namespace {

using namespace maintest;

TEST(MessageFiles, FromTheHelpPathDirectoryOrTheCurrentOne) {
    vqrtest::TestAgent agent;
    agent.set("1.3.6.1.4.1.171.12.11.1.9.6.0", vqrtest::Value::Integer(1));
    agent.start();
    struct Case {
        std::string HelpPath; // "<dir>" is the test directory
        std::string ErrmsgDir;
        std::string Ok;
    };
    Host host;
    const Case cases[] = {
        {host.Dir.file("help/ABCDEFGH.hlp"), host.Dir.file("help/errmsg"), "Alles klar!"},
        {"ABCDEFGH.hlp", host.Cwd() + "/errmsg", "Tout va bien !"},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(c.ErrmsgDir);
        vqrtest::writeFile(c.ErrmsgDir + "/kvsnmp.err", c.Ok + "\n");
        host.Registry(
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Modules\\HelpPath]\n1.3.6.1.4.1.171.10.118.5=sz:" +
            c.HelpPath + "\n");
        host.Cfg("127.0.0.1", V1Cfg(agent.port()));
        MainFormPtr<TMainForm> form(MakeMainForm<TMainForm>({"/I127.0.0.1", "/Rpublic"}));
        const std::string status = form->StatusBar->Panels()->Items(0)->Text();
        EXPECT_EQ(status.rfind("Get: " + c.Ok + " Receive at ", 0), 0u) << status;
        std::filesystem::remove_all(c.ErrmsgDir);
    }
}

} // namespace
