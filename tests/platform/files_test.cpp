/*
 * Checks the host-path helpers: HostPath turns every backslash into a slash, and FileExists,
 * ReadWholeFile and GetCurrentDir accept backslash-separated names against a real file tree.
 * Before each test, the FilesTest fixture builds a fresh temporary directory holding errmsg/a.msg
 * with CRLF content, and it removes the tree afterwards, so each test starts from the same files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place and needs a writable buffer, hence the
        // std::string and its data().
        std::string pattern = (fs::temp_directory_path() / "vqrfilesXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directory(dir / "errmsg");
        std::ofstream(dir / "errmsg" / "a.msg") << "one\r\ntwo";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST(HostPath, EveryBackslashBecomesSlash) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"\\Get.bmp", "/Get.bmp"},
        {"/home/u\\Get.bmp", "/home/u/Get.bmp"},
        {"dir\\errmsg\\x.msg", "dir/errmsg/x.msg"},
        {"a\\\\b", "a//b"},
        {"already/host/form", "already/host/form"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostPath(c.in), c.out) << c.in;
        // Applying HostPath to its own output must give the same text, so converting an already
        // converted path changes nothing.
        EXPECT_EQ(HostPath(HostPath(c.in)), c.out) << c.in;
    }
}

TEST_F(FilesTest, WindowsStylePathsOpenTheHostFile) {
    const std::string windowsStyle = dir.string() + "\\errmsg\\a.msg";
    EXPECT_TRUE(FileExists(windowsStyle));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(windowsStyle, content));
    EXPECT_EQ(content, "one\r\ntwo");

    EXPECT_FALSE(FileExists(dir.string() + "\\errmsg")); // a directory
    EXPECT_FALSE(FileExists(dir.string() + "\\errmsg\\missing.msg"));
    EXPECT_FALSE(ReadWholeFile(dir.string() + "\\errmsg\\missing.msg", content));
    // A failed read must leave the output string empty rather than still holding the earlier
    // file's content.
    EXPECT_TRUE(content.empty());
}

TEST_F(FilesTest, CurrentDirectoryPlusBackslashNameFindsTheFile) {
    const fs::path before = fs::current_path();
    fs::current_path(dir / "errmsg");
    const std::string cwd = GetCurrentDir();
    const bool found = FileExists(cwd + "\\a.msg");
    // The old working directory is restored before the checks, since TearDown removes the tree
    // this test would otherwise still be standing in.
    fs::current_path(before);
    // canonical resolves any links in the temporary path, so GetCurrentDir is expected to return
    // that resolved form.
    EXPECT_EQ(fs::path(cwd), fs::canonical(dir / "errmsg"));
    EXPECT_TRUE(found);
}

} // namespace
