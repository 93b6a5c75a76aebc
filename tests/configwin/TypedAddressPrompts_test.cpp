// The typed address checks as windows call them: one plain message box with
// the window's own text on failure.
#include "configwin/TypedAddressChecks.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedAddressPrompts, ShowTheRightMessageOnceAndOnlyOnFailure) {
    auto messages = std::make_shared<ScriptedMessageService>();
    // Message boxes are recorded by the scripted service while this object lives, so no box waits
    // for a user.
    ScopedMessageService scoped(messages);
    SetApplicationTitle("KXT-5110");
    EXPECT_TRUE(IsDottedIPv4("10.0.0.1", "Please input a valid ip", "dot"));
    EXPECT_TRUE(IsFixedHex("0001A2b3C4d5", 12, "mac"));
    EXPECT_TRUE(messages->Asked().empty());
    EXPECT_FALSE(IsDottedIPv4("256.1.1.1", "Please input a valid IP", "dot"));
    // Two dots in a row are the dot failure, which shows the third argument; 256 above is a plain
    // failure and shows the second.
    EXPECT_FALSE(IsDottedIPv4("1..1.1", "Please input a valid IP", "dot"));
    EXPECT_FALSE(IsFixedHex("00-01-A2-B3-C4-D5", 12, "mac"));
    ASSERT_EQ(messages->Asked().size(), 3u);
    EXPECT_EQ(messages->Asked()[0].text, "Please input a valid IP");
    EXPECT_EQ(messages->Asked()[1].text, "dot");
    EXPECT_EQ(messages->Asked()[2].text, "mac");
    // None of the calls passes a caption, so it has to come from the application title set above.
    for (const auto &asked : messages->Asked()) {
        EXPECT_EQ(asked.buttons, mbOK);
        EXPECT_EQ(asked.caption, "KXT-5110");
    }
}

} // namespace
