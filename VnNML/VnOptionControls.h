#pragma once
// Option lists shown in choice controls: the labels become a combo box's or
// a radio group's items, and a value text (or its label) selects one. Kept
// apart from VnOptionList so the data layer stays free of windows.

#include "VnNML/core/VnOptionList.h"

#include <string>

class TComboBox;
class TRadioGroup;

// Clears the items and adds every label in order.
void FillComboBox(const VnOptionList &options, TComboBox &comboBox);
// Selects the item of the option whose label is `text`, else whose value is;
// none (-1) when neither matches. Returns the item index.
int SelectInComboBox(const VnOptionList &options, TComboBox &comboBox, const std::string &text);

void FillRadioGroup(const VnOptionList &options, TRadioGroup &radioGroup);
int SelectInRadioGroup(const VnOptionList &options, TRadioGroup &radioGroup, const std::string &text);

// Index of the option a text names: by label first, then by value; -1 when none.
int FindOption(const VnOptionList &options, const std::string &text);
