// The help through the real module program (kxt5110-script) against the
// simulated switch: "Help > Help" and F1 in the module's own windows open
// the manual that the build put beside the program, at the right place,
// and the help window works while the window the operator asked about is
// still open.
#include "tests/support/ModuleRun.h"

#include <gtest/gtest.h>

namespace {

using kxt::test::ModuleRun;

// Runs the script in the module against a switch of its own; the script's
// checks are the test's.
void ExpectScriptHolds(const char *script) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(HelpInModule, HelpMenuOpensTheContentsAndF1InTheMainWindowItsPage) {
    ExpectScriptHolds(R"script(
menu "Help" "Help"
window HelpForm
expect-caption "Help: 127.0.0.1"
expect Label_Place Contents
expect LV_Contents Contents
select LV_Contents RMON
expect Label_Place RMON
key HelpText Escape
window
expect-caption "127.0.0.1"
key StatusBar F1
window HelpForm
expect Label_Place "Main window"
expect LV_Contents "Main window"
close
)script");
}

TEST(HelpInModule, F1InAFeatureWindowOpensItsSection) {
    ExpectScriptHolds(R"script(
menu "VLAN" "802.1Q" "802.1Q VLAN " "Static Table"
  wait-idle
  key LV_dot1qVlanStaticEntry F1
  window HelpForm
  expect Label_Place "VLAN > 802.1Q > 802.1Q VLAN > Static Table"
  expect LV_Contents VLAN
  window
  expect-caption "VLAN Static: 127.0.0.1"
  close
)script");
}

TEST(HelpInModule, F1InAGeneratedTableAndItsAddDialogOpensTheTablesSection) {
    ExpectScriptHolds(R"script(
menu "Basic Configuration" "Agent Management" "Trusted Host" "Trusted Host Table"
  wait-idle
  key LV_Table F1
  window HelpForm
  expect Label_Place "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table"
  key HelpText Escape
  window
  click Add
    expect-caption "Trusted Host Table: 127.0.0.1 (Add)"
    key ED_Row1 F1
    window HelpForm
    expect Label_Place "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table"
    # Searching while the dialog waits for its input.
    set ED_Search "subnet mask"
    key ED_Search Enter
    expect-status "* places on * pages for \"subnet mask\"."
    select LV_Results 0
    expect Label_Place "Basic Configuration > *"
    key LV_Results Escape
    window
    expect-caption "Trusted Host Table: 127.0.0.1 (Add)"
    close
  close
)script");
}

} // namespace
