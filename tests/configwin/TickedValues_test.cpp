// The tick-box and value-control pairs of the rule windows decide what a
// write withholds and which ticked field is still empty.
#include "configwin/TickedValues.h"
#include "platform/Form.h"
#include "platform/StdControls.h"

#include <gtest/gtest.h>

namespace {

// The form comes first because members are built in the order they are declared and the controls
// need it as their parent. The controls are not deleted here; they belong to the form.
struct PairsWindow {
    TForm form;
    TCheckBox *vlanBox = new TCheckBox(&form, "cbxVlan");
    TEdit *vlan = new TEdit(&form, "VlanEdit");
    TCheckBox *permitBox = new TCheckBox(&form, "cbxPermit");
    TComboBox *permit = new TComboBox(&form, "PermitComboBox");
    TEdit *ports = new TEdit(&form, "Ports");
    TickedValues pairs;

    PairsWindow() {
        permit->SetStyle(csDropDownList);
        permit->Items().Assign({"deny", "permit"});
        // The number is the entry a pair stands for, not its position: 2, 5 and 7 leave gaps so
        // that a mix-up of the two would show.
        pairs.Add(2, vlanBox, vlan);
        pairs.Add(5, permitBox, permit);
        pairs.Add(7, nullptr, ports); // always sent
    }
};

TEST(TickedValues, WithholdsEveryEntryWhoseBoxIsClearOrGreyedOut) {
    PairsWindow w;
    // Entry 7 is missing although nothing was ticked, because without a box it counts as ticked.
    EXPECT_EQ(w.pairs.Unticked(), (std::vector<int>{2, 5}));
    w.vlanBox->SetChecked(true);
    w.permitBox->SetChecked(true);
    EXPECT_TRUE(w.pairs.Unticked().empty());
    // A ticked box that a rule of the window has greyed out does not count.
    w.permitBox->SetEnabled(false);
    EXPECT_EQ(w.pairs.Unticked(), (std::vector<int>{5}));
    EXPECT_FALSE(w.pairs.IsTicked(5));
    EXPECT_TRUE(w.pairs.IsTicked(7));
    // An entry without a pair is reported as not ticked, just like one whose box is clear.
    EXPECT_FALSE(w.pairs.IsTicked(99));
}

TEST(TickedValues, FindsTheFirstTickedFieldWithoutValue) {
    PairsWindow w;
    w.ports->Clear();
    EXPECT_EQ(w.pairs.FirstTickedEmpty(), nullptr) << "unticked and box-less fields are never empty fields";
    // The boxes are ticked in reverse order, so the answer 2 below shows that the order of the
    // pairs decides and not the order of ticking.
    w.permitBox->SetChecked(true);
    w.vlanBox->SetChecked(true);
    ASSERT_NE(w.pairs.FirstTickedEmpty(), nullptr);
    EXPECT_EQ(w.pairs.FirstTickedEmpty()->entry, 2);
    w.vlan->SetText("10");
    ASSERT_NE(w.pairs.FirstTickedEmpty(), nullptr);
    EXPECT_EQ(w.pairs.FirstTickedEmpty()->value, w.permit) << "a combo box without a selection is empty";
    w.permit->SetItemIndex(1);
    EXPECT_EQ(w.pairs.FirstTickedEmpty(), nullptr);
}

TEST(TickedValues, TicksAndClearsOnlyEnabledBoxesAndEmptiesTheValues) {
    PairsWindow w;
    w.permitBox->SetEnabled(false);
    w.pairs.TickAll();
    EXPECT_TRUE(w.vlanBox->Checked());
    EXPECT_FALSE(w.permitBox->Checked());
    // The box is enabled just long enough to tick it and then greyed out again, so that ClearTicks
    // meets a ticked box it has to leave alone.
    w.permitBox->SetEnabled(true);
    w.permitBox->SetChecked(true);
    w.permitBox->SetEnabled(false);
    w.pairs.ClearTicks();
    EXPECT_FALSE(w.vlanBox->Checked());
    EXPECT_TRUE(w.permitBox->Checked());

    w.vlan->SetText("10");
    w.permit->SetItemIndex(0);
    w.ports->SetText("1");
    // Unlike the ticks, values are emptied whatever the state of the box: the greyed-out Permit
    // loses its selection and the box-less port field its text.
    w.pairs.ClearValues();
    EXPECT_EQ(w.vlan->Text(), "");
    EXPECT_EQ(w.permit->ItemIndex(), -1);
    EXPECT_EQ(w.ports->Text(), "");
}

} // namespace
