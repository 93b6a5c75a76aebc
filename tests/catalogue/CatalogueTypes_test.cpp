/*
 * Builds a window's settings from nested constant arrays and reads them back, so that a change to
 * a field, a default or the nesting shows up here.
 */
#include "catalogue/CatalogueTypes.h"

#include <gtest/gtest.h>

namespace {

const VnSNMPVarDesc kOne[] = {{ENTERPRISE_ROOT ".12.1.2.6", "Save", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
                              {nullptr}};
const ConfigFormat kFormats[] = {{0, "%i{n1x5}"}};
const ConfigList kLists[] = {{.table = kOne, .formats = kFormats}};
const ConfigCommand kCommand{.lists = kLists, .timeout = 300};

TEST(CatalogueTypes, DescribeAWindowAsStaticData) {
    ASSERT_EQ(kCommand.lists.size(), 1u);
    EXPECT_STREQ(kCommand.lists[0].table[0].oid, "1.3.6.1.4.1.32473.12.1.2.6");
    EXPECT_EQ(kCommand.lists[0].formats[0].index, 0);
    // Left unset in kLists, so this is the default; 0 would count as a row status.
    EXPECT_EQ(kCommand.lists[0].rowStatus, -1);
    EXPECT_EQ(kCommand.timeout, 300);
}

} // namespace
