// Column withholding and blocking mode for one write come back on every path.
#include "configwin/FeatureWindowSupport.h"
#include "platform/Form.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The tests address these columns by position: 0 is the key without access, 1 is writable and 2 is
// read-only. Three different starting rights make it visible when a right is given back to the
// wrong entry.
const VnSNMPVarDesc kColumns[] = {
    {" ", "Key", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {nullptr},
};

TEST(ScopedColumnAccess, GivesEverySavedAccessBackAlsoWhenTheWriteRaises) {
    VnSNMPVarList list(kColumns, MVT_UMV, 1);
    TForm window;
    VnSNMPRequest2Controls binding(&window);
    binding.asyncMode = 1;
    try {
        // Both guards live inside the try block, so the raise destroys them before the checks
        // after the catch run. Declared outside it, they would still be in force there.
        ScopedBlockingMode blocking(binding);
        ScopedColumnAccess access(list);
        access.Withhold({1, 2});
        access.Set(1, VN_ACCESS_READWRITE); // changed twice: the first saved access counts
        EXPECT_EQ(list.Item(1).access, VN_ACCESS_READWRITE);
        EXPECT_EQ(list.Item(2).access, VN_ACCESS_INVALID);
        EXPECT_EQ(binding.asyncMode, 0);
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(list.Item(1).access, VN_ACCESS_READWRITE);
    EXPECT_EQ(list.Item(2).access, VN_ACCESS_READONLY);
    EXPECT_EQ(binding.asyncMode, 1);
}

} // namespace

namespace {

TEST(ScopedColumnAccess, PutsBackAnEntryWithheldByAnEarlierRule) {
    VnSNMPVarList list(kColumns, MVT_UMV, 1);
    {
        ScopedColumnAccess access(list);
        access.Withhold({1, 2});
        // Ends the withholding of entry 1 while the guard is still alive; entry 2 stays withheld
        // until the block ends.
        access.Restore(1);
        access.Restore(0); // never changed: left alone
        EXPECT_FALSE(access.IsWithheld(1));
        EXPECT_TRUE(access.IsWithheld(2));
        EXPECT_EQ(list.Item(1).access, VN_ACCESS_READWRITE);
        EXPECT_EQ(list.Item(0).access, VN_ACCESS_NOTACCESS);
    }
    // Nobody restored entry 2 by hand, so its read-only right can only come from the guard's
    // destruction.
    EXPECT_EQ(list.Item(2).access, VN_ACCESS_READONLY);
}

} // namespace
