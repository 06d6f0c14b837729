// The registry store: where it lives, how keys open and are created, typed
// values, and a store that cannot be written.
#include "platform/CommandLine.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Points VQR_REGISTRY at a file in a fresh directory named per process and per test, so tests
// never share or touch another store; the file itself is not created here.
class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = fs::temp_directory_path() / ("vqr-registry-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Dir);
        Store = (Dir / "registry.ini").string();
        ::setenv("VQR_REGISTRY", Store.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VQR_REGISTRY");
        fs::remove_all(Dir);
    }
    // Binary mode on both sides keeps line endings exactly as written or stored.
    void Write(const std::string& text) { std::ofstream(Store, std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(Store, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path Dir;
    std::string Store;
};

TEST_F(RegistryStore, StorePathFromEnvironmentElseUserConfiguration) {
    // The environment variable wins; without it the store goes under XDG_CONFIG_HOME, then under
    // HOME/.config.
    EXPECT_EQ(RegistryStorePath(), Store);
    ::unsetenv("VQR_REGISTRY");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(RegistryStorePath(), "/cfg/vqr7480/registry.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // HOME may be absent in a bare environment, so the last fallback is checked only when it is
    // set.
    if (home) {
        EXPECT_EQ(RegistryStorePath(), std::string(home) + "/.config/vqr7480/registry.ini");
    }
}

TEST_F(RegistryStore, KeysOpenByPathIgnoringCaseAndValuesAreTyped) {
    // Section headers hold the full key path under its root, and each value carries a type prefix:
    // sz for text, dword for integers, and hex, which the reader reports as rdUnknown.
    Write("; host set-up\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]\n"
          "Path=sz:/srv/conf dir/ \n"
          "Count=dword:42\n"
          "Blob=hex:00ff\r\n"
          "[HKEY_CURRENT_USER\\Other]\n"
          "Path=sz:user\n");
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Kelvoro"));
    EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Kelvoro\\Missing"));
    ASSERT_TRUE(reg.OpenKey("\\software\\KELVORO\\orbane5.1\\mibfile", false));
    EXPECT_EQ(reg.ReadString("path"), "/srv/conf dir/ "); // data kept byte for byte
    EXPECT_EQ(reg.ReadInteger("Count"), 42);
    EXPECT_EQ(reg.ReadString("Absent"), "");
    EXPECT_EQ(reg.GetDataType("Blob"), rdUnknown);
    // Reading a value as the wrong type throws, and so does ReadInteger of an absent value, while
    // ReadString of an absent value gives empty text.
    EXPECT_THROW(reg.ReadString("Count"), ERegistryException);
    EXPECT_THROW(reg.ReadString("Blob"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("Path"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("Absent"), ERegistryException);
    reg.CloseKey();

    // A key between others opens; the roots are apart.
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Kelvoro", false));
    EXPECT_EQ(reg.ReadString("Path"), "");
    EXPECT_TRUE(reg.OpenKey("Orbane5.1\\MibFile", false)); // below the open key
    EXPECT_EQ(reg.ReadInteger("Count"), 42);
    // Changing RootKey makes later absolute paths resolve under the other root.
    reg.RootKey = HKEY_CURRENT_USER;
    ASSERT_TRUE(reg.OpenKey("\\Other", false));
    EXPECT_EQ(reg.ReadString("Path"), "user");
}

TEST_F(RegistryStore, AbsentKeyIsCreatedOnlyWhenAskedAndWritable) {
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    // Opening without create fails and writes nothing, so the store file is still absent
    // afterwards.
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Kelvoro\\Modules\\HelpPath", false));
    EXPECT_FALSE(fs::exists(Store));
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Kelvoro\\Modules\\HelpPath", true));
    // Creating the key writes its section header at once, before any value is stored.
    EXPECT_NE(Read().find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Modules\\HelpPath]\n"), std::string::npos);
    reg.WriteString("1.3.6.1.4.1.171.10.118.5", "C:\\Help\\x.hlp");
    reg.WriteInteger("N", -7);
    // A separate TRegistry object sees both values, and value names match ignoring case, so n
    // finds N.
    TRegistry again;
    again.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(again.OpenKey("\\SOFTWARE\\Kelvoro\\Modules\\HelpPath", false));
    EXPECT_EQ(again.ReadString("1.3.6.1.4.1.171.10.118.5"), "C:\\Help\\x.hlp");
    EXPECT_EQ(again.ReadInteger("n"), -7);
    // A name containing = and data containing a line break are both refused with an exception.
    EXPECT_THROW(again.WriteString("a=b", "x"), ERegistryException);
    EXPECT_THROW(again.WriteString("a", "two\nlines"), ERegistryException);

    // A store whose directory cannot exist (its parent is a file) creates nothing.
    std::ofstream(Dir / "file") << "x";
    const std::string blocked = (Dir / "file" / "registry.ini").string();
    ::setenv("VQR_REGISTRY", blocked.c_str(), 1);
    TRegistry none;
    none.RootKey = HKEY_LOCAL_MACHINE;
    // Creation fails when the store's directory cannot be made, returning false rather than
    // throwing.
    EXPECT_FALSE(none.OpenKey("\\SOFTWARE\\Kelvoro\\Modules\\HelpPath", true));
}

TEST(CommandLine, KeepsTheArgumentsAsGiven) {
    const char* argv[] = {"prog", "/I1.2.3.4", "", "/Ra b"};
    SetCommandLine(4, argv);
    // ParamCount excludes the program name, empty arguments are kept, and out-of-range indexes
    // give empty text. SetParams then replaces only the arguments and keeps ParamStr(0).
    EXPECT_EQ(ParamCount(), 3);
    EXPECT_EQ(ParamStr(0), "prog");
    EXPECT_EQ(ParamStr(1), "/I1.2.3.4");
    EXPECT_EQ(ParamStr(2), "");
    EXPECT_EQ(ParamStr(3), "/Ra b");
    EXPECT_EQ(ParamStr(4), "");
    EXPECT_EQ(ParamStr(-1), "");
    SetParams({"/v3"});
    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(ParamStr(0), "prog");
    EXPECT_EQ(ParamStr(1), "/v3");
}

} // namespace
