// The one naming rule that the manual's pages and the screenshot tool share.
#include "shell/help/PictureNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NamingCase {
    std::vector<std::string> path;
    std::string picture;
};

const NamingCase kNamingCases[] = {
    {{"Layer 2", "ACL", "IP Rule"}, "layer-2_acl_ip-rule.png"},
    {{"Layer 2", "ACL", "IP Rule", "Add"}, "layer-2_acl_ip-rule_add.png"},
    {{"Main Window"}, "main-window.png"},
    // Captions as the menu holds them: trailing blanks, line breaks,
    // punctuation runs and upper case.
    {{"Layer 2", "Loopback Detection ", "Loop Detect Control"}, "layer-2_loopback-detection_loop-detect-control.png"},
    {{"Basic Configuration", "Agent Management", "Flash Utilization Table\n"},
     "basic-configuration_agent-management_flash-utilization-table.png"},
    {{"Layer 2", "MLD Snooping", "Counter Total Rx Query\n Table"},
     "layer-2_mld-snooping_counter-total-rx-query-table.png"},
    {{"Security", "802.1X", "MAC_Based Authentication", "EAP Over Land  Frames Statistic Table"},
     "security_802-1x_mac-based-authentication_eap-over-land-frames-statistic-table.png"},
    {{"Layer 2", "CPU Interface Filtering", "IPv6 Mask(CPU Interface Filtering)"},
     "layer-2_cpu-interface-filtering_ipv6-mask-cpu-interface-filtering.png"},
    {{"RMON", "Alarm/Event"}, "rmon_alarm-event.png"},
    {{"Security", "Safeguard_Engine", "Global Management"}, "security_safeguard-engine_global-management.png"},
    {{"  --(Leading) and trailing!!  "}, "leading-and-trailing.png"},
};

TEST(PictureNames, FollowTheMenuPath) {
    for (const NamingCase &c : kNamingCases)
        EXPECT_EQ(PictureNameOf(c.path), c.picture) << "first caption \"" << c.path.front() << "\"";
}

TEST(PictureNames, CaptionWithoutLettersOrDigitsLeavesItsPlaceEmpty) {
    // The join does not depend on what a caption leaves: every caption
    // keeps its separator, so two paths cannot meet in one name.
    EXPECT_EQ(PictureNameOf({"Layer 2", "--", "Add"}), "layer-2__add.png");
    EXPECT_EQ(PictureNameOf({"***", "Add"}), "_add.png");
}

} // namespace
