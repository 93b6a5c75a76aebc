/*
 * Checks how stack results become message codes and texts, and how message files replace the
 * built-in texts. TranslateResult picks a table by the range of the result and reads its text from
 * there, so loading a file changes what it returns. The tables are shared by the whole process, so
 * the tests reset them before relying on built-in texts. The last tests cover the exceptions
 * raised from the tables and the table sizes.
 */
#include "VnNML/core/VnSNMPError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ResultCase {
    int stackResult;
    int code;
    const char *message;
};

class TranslateResultTest : public ::testing::TestWithParam<ResultCase> {
protected:
    // An earlier test may have left loaded texts in the shared tables, and these cases expect the
    // built-in ones.
    void SetUp() override { ResetMessageTables(); }
};

TEST_P(TranslateResultTest, MapsStackResultOntoCatalogue) {
    const auto &c = GetParam();
    const auto r = TranslateResult(c.stackResult);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.message, c.message);
}

// Each range has its own code base: 1 to 18 give -100 minus the result, so 17 becomes -117; -1402
// to -1418 add 1201, so -1412 becomes -211; 1401 to 1414 give 1100 minus the result, so 1413
// becomes -313; -1 to -23 subtract 400, so -5 becomes -405. Values just outside a range, such as
// 19 or -24, fall to -528.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, TranslateResultTest,
    ::testing::Values(
        ResultCase{0, 0, "Ok!"}, ResultCase{1400, 0, "Ok!"}, ResultCase{-1401, 0, "Ok!"},
        ResultCase{1, -101, "(SNMP) Response PDU Too Big!"},
        ResultCase{2, -102, "(SNMP) Variable does not exist!"},
        ResultCase{17, -117, "(SNMP) Cannot create/set variable, Not Writable!"},
        ResultCase{18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        ResultCase{-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        ResultCase{-1412, -211, "(SNMPv3) Unknown UserName!"},
        ResultCase{-1418, -217, "(SNMPv3) Report sent!"},
        ResultCase{1401, -301, "(SNMPv3USM) error!"},
        ResultCase{1413, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
        ResultCase{1414, -314, "(SNMPv3USM) Address error!"},
        ResultCase{-1, -401, "(SNMPClass) Operation failed!"},
        ResultCase{-5, -405, "(SNMPClass) SNMP request timed out!"},
        ResultCase{-20, -420, "(SNMP Class) Transport is not supported!"},
        ResultCase{-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        ResultCase{19, -528, "Unknown error code!"}, ResultCase{-24, -528, "Unknown error code!"},
        ResultCase{-1419, -528, "Unknown error code!"}, ResultCase{1415, -528, "Unknown error code!"},
        ResultCase{9999, -528, "Unknown error code!"}),
    [](const ::testing::TestParamInfo<ResultCase> &info) {
        // GoogleTest allows no minus sign in a test name, so -5 is named "minus5".
        const int r = info.param.stackResult;
        return (r < 0 ? "minus" + std::to_string(-r) : std::to_string(r));
    });

class MessageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageTables();
        // The test name in the path keeps the tests of this fixture out of each other's
        // directories.
        dir_ = std::filesystem::temp_directory_path() /
               ("kxt-msg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        ResetMessageTables();
        std::filesystem::remove_all(dir_);
    }
    std::string Write(const std::string &name, const std::string &content) {
        const auto path = (dir_ / name).string();
        // Binary mode keeps "\r\n" and the byte \xE9 exactly as given. The temporary stream closes
        // at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::filesystem::path dir_;
};

// Skipped lines take no index, so " Second" is message 1 although blank lines stand before it.
// Spaces around a text are kept, and a last line without a line break still counts.
TEST_F(MessageFileTest, BlankLinesAreSkippedAndLineBreaksRemoved) {
    const auto withBlanks = Write("a.err", "\r\n First\r\n\r\n   \n Second\xE9 \n\nThird");
    ASSERT_TRUE(LoadMessageTable(VnMessageTable::Common, withBlanks));
    EXPECT_EQ(CommonMessage(0), " First");
    EXPECT_EQ(CommonMessage(1), " Second\xE9 ");
    EXPECT_EQ(CommonMessage(2), "Third");
    // Codes past the file's end keep their built-in texts.
    EXPECT_EQ(CommonMessage(3), " Empty value is not allowed!");
}

// A file with nothing but blank lines counts as not loaded, just like a missing one.
TEST_F(MessageFileTest, MissingOrEmptyFileKeepsBuiltInTexts) {
    EXPECT_FALSE(LoadMessageTable(VnMessageTable::Library, (dir_ / "missing.err").string()));
    EXPECT_FALSE(LoadMessageTable(VnMessageTable::Library, Write("empty.err", "\n  \r\n\n")));
    EXPECT_EQ(LibraryMessage(11), "Bad SNMP syntax!");
}

// The other 977 characters are dropped rather than carried into the next message, so "Set" is
// still message 1.
TEST_F(MessageFileTest, LongLinesAreCutAt1023Characters) {
    ASSERT_TRUE(LoadMessageTable(VnMessageTable::StatusTemplates,
                                 Write("snmp.msg", std::string(2000, 'x') + "\nSet\n")));
    EXPECT_EQ(VnMessage(VnMessageTable::StatusTemplates, 0).size(), 1023u);
    EXPECT_EQ(VnMessage(VnMessageTable::StatusTemplates, 1), "Set");
}

// Result 2 reads the second line of the file, as results start at 1 and messages at 0; result 3
// lies past the file's two lines and keeps its built-in text.
TEST_F(MessageFileTest, ReplacedTableFeedsTranslateResult) {
    ASSERT_TRUE(LoadMessageTable(VnMessageTable::SnmpStatus, Write("snmp.err", "big\nnone here\n")));
    EXPECT_EQ(TranslateResult(2).message, "none here");
    EXPECT_EQ(TranslateResult(3).message, "(SNMP) Cannot modify variable: Bad Value!");
}

// Library codes are -500 minus the message index, so message 11 gives -511; common messages have
// no such base, hence -19.
TEST(LibraryException, CarriesMessageAndCode) {
    ResetMessageTables();
    try {
        RaiseLibraryError(VN_MSG_BAD_SYNTAX);
        FAIL() << "no exception";
    } catch (const VnSNMPException &e) {
        EXPECT_STREQ(e.what(), "Bad SNMP syntax!");
        EXPECT_EQ(e.code(), -511);
    }
    try {
        RaiseCommonError(VN_CMSG_IP);
        FAIL() << "no exception";
    } catch (const VnSNMPException &e) {
        EXPECT_STREQ(e.what(), " Please enter a valid IP address!");
        EXPECT_EQ(e.code(), -19);
    }
}

// Four of these sizes match the ranges TranslateResult accepts: 18, 17, 14 and 23 results. With 29
// library messages the last index is 28, which fits the code -528.
TEST(BuiltInTables, HaveTheCatalogueSizes) {
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::Common), 26);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::SnmpStatus), 18);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::SnmpV3), 17);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::Usm), 14);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::StackClass), 23);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::Library), 29);
    EXPECT_EQ(VnBuiltInMessageCount(VnMessageTable::StatusTemplates), 2);
}

} // namespace
