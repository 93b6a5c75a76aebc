#include "VnNML/core/VnMessageFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(VnMessageTable table) {
    std::vector<std::string> texts;
    for (int i = 0; i < VnBuiltInMessageCount(table); ++i)
        texts.push_back(VnMessage(table, i));
    return texts;
}

class MessageFileWriting : public ::testing::Test {
protected:
    void TearDown() override { ResetMessageTables(); }
    TempDir dir_;
};

// The installed message files must not change a single text the module
// shows: every table read back from its written file is the built-in table.
TEST_F(MessageFileWriting, EveryTableReadsBackUnchanged) {
    for (const auto &file : kVnMessageFiles) {
        SCOPED_TRACE(file.name);
        const std::vector<std::string> builtIn = Texts(file.table);
        const std::string path = dir_.File("table.err");
        const int written = WriteMessageFile(file.table, path);
        EXPECT_GT(written, 0);
        ASSERT_TRUE(LoadMessageTable(file.table, path));
        EXPECT_EQ(Texts(file.table), builtIn);
        ResetMessageTables();
    }
}

// Texts with a line break cannot stand on one line: the file ends before the
// first of them and the built-in texts stand from there on.
TEST_F(MessageFileWriting, StopsBeforeTheFirstTextWithALineBreak) {
    const std::vector<std::string> common = Texts(VnMessageTable::Common);
    const auto firstMultiLine = std::find_if(common.begin(), common.end(), [](const std::string &text) {
        return text.find('\n') != std::string::npos;
    });
    ASSERT_NE(firstMultiLine, common.end());
    const int written = WriteMessageFile(VnMessageTable::Common, dir_.File("common.err"));
    EXPECT_EQ(written, firstMultiLine - common.begin());
    const std::string content = dir_.Read("common.err");
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), written);
    EXPECT_EQ(WriteMessageFile(VnMessageTable::SnmpStatus, dir_.File("snmp.err")),
              VnBuiltInMessageCount(VnMessageTable::SnmpStatus));
}

TEST_F(MessageFileWriting, FileThatCannotBeWrittenNamesFileAndReason) {
    const std::string path = dir_.File("missing/common.err");
    try {
        WriteMessageFile(VnMessageTable::Common, path);
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
    }
}

} // namespace
