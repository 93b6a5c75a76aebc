// Where the module finds its manual: beside the program first, then where
// the package puts it.
#include "shell/help/ManualLocation.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ManualLocation, BesideTheProgramFirstThenThePackagesFolder) {
    const auto folders = ManualSearchPath("/opt/kxt/bin/");
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], "/opt/kxt/bin/manual");
    EXPECT_EQ(folders[1], "/opt/kxt/share/kxt5110/manual");
    EXPECT_EQ(folders[2], "/usr/share/kxt5110/manual");
    // The installed program finds the installed manual by either road.
    EXPECT_EQ(ManualSearchPath("/usr/bin/")[1], "/usr/share/kxt5110/manual");
}

TEST(ManualLocation, UnknownProgramFolderLeavesThePackagesFolder) {
    EXPECT_EQ(ManualSearchPath(""), std::vector<std::string>{"/usr/share/kxt5110/manual"});
}

TEST(ManualLocation, FirstFolderWithTheContentsPageWins) {
    TempDir tree;
    for (const char *folder : {"empty", "second", "third"})
        std::filesystem::create_directory(tree.File(folder));
    tree.Write("empty/other.md", "# Not the contents\n");
    tree.Write("second/index.md", "# Contents\n");
    tree.Write("third/index.md", "# Contents\n");
    // A folder named like the contents page is no contents page.
    std::filesystem::create_directories(tree.File("dir/index.md"));

    EXPECT_EQ(FindManualDirectory({tree.File("missing"), tree.File("dir"), tree.File("empty"), tree.File("second"),
                                   tree.File("third")}),
              tree.File("second"));
    EXPECT_EQ(FindManualDirectory({tree.File("missing"), tree.File("empty")}), "");
    EXPECT_EQ(FindManualDirectory({}), "");
}

} // namespace
