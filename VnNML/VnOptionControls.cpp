/*
 * Copies option labels into a combo box or radio group in list order, so that an item index is
 * also an option index, and selects by that index. Selection relies on the control having been
 * filled from the same list.
 */
#include "VnNML/VnOptionControls.h"

#include "platform/StdControls.h"

#include <vector>

namespace {

std::vector<std::string> Labels(const VnOptionList &options) {
    std::vector<std::string> labels;
    labels.reserve(static_cast<size_t>(options.Count()));
    for (int i = 0; i < options.Count(); ++i)
        labels.push_back(options.Item(i).label);
    return labels;
}

} // namespace

int FindOption(const VnOptionList &options, const std::string &text) {
    const int byLabel = options.FindLabel(text);
    return byLabel >= 0 ? byLabel : options.FindValue(text);
}

void FillComboBox(const VnOptionList &options, TComboBox &comboBox) { comboBox.Items().Assign(Labels(options)); }

int SelectInComboBox(const VnOptionList &options, TComboBox &comboBox, const std::string &text) {
    const int index = FindOption(options, text);
    // A control with fewer items than the list, such as one not filled yet, gets -1 rather than an
    // index past its end: index 3 with two items selects nothing.
    comboBox.SetItemIndex(index < comboBox.Items().Count() ? index : -1);
    return comboBox.ItemIndex();
}

void FillRadioGroup(const VnOptionList &options, TRadioGroup &radioGroup) { radioGroup.Items().Assign(Labels(options)); }

int SelectInRadioGroup(const VnOptionList &options, TRadioGroup &radioGroup, const std::string &text) {
    const int index = FindOption(options, text);
    radioGroup.SetItemIndex(index < radioGroup.Items().Count() ? index : -1);
    return radioGroup.ItemIndex();
}
