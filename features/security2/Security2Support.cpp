/*
 * Holds the option lists, number parser and control builders shared by several windows. The lists
 * give status and action values their texts; the builders create a control, place it and return it
 * for the caller to keep.
 */
#include "features/security2/Security2Support.h"

#include "configwin/FeatureWindowSupport.h"
#include "platform/StdControls.h"

#include <charconv>

namespace {

const VnOptionPair kActiveCreateDestroyPairs[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionPair kAllRowStatusPairs[] = {{1, "active"},      {2, "notInService"}, {3, "notReady"},
                                           {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                           {0, nullptr}};
const VnOptionPair kNoneStartPairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};

} // namespace

// Descriptor tables elsewhere store only the addresses of these lists, which are valid even before
// the lists are constructed.
const VnOptionList kActiveCreateDestroyOptions(kActiveCreateDestroyPairs);
const VnOptionList kAllRowStatusOptions(kAllRowStatusPairs);
const VnOptionList kNoneStartOptions(kNoneStartPairs);

// The whole text must be consumed: "12a" stops early, and a leading space or plus sign fails at
// once. A value too large for int reports an error. "-5" is accepted as -5, so callers that need a
// positive number check the range themselves.
std::optional<int> ParseDecimal(const std::string &text) {
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

TButton *AddButton(TWinControl *parent, const char *name, const char *caption, int left, int top) {
    auto *button = new TButton(parent, name);
    button->SetCaption(caption);
    button->SetBounds(left, top, 80, 25);
    return button;
}

TEdit *AddCaptionedEdit(TWinControl *parent, const char *name, const char *caption, int captionLeft, int controlLeft,
                        int top, int width) {
    // Four pixels lower than the control, to bring the caption in line with the text inside the
    // 21-pixel box.
    AddCaption(parent, caption, captionLeft, top + 4);
    auto *edit = new TEdit(parent, name);
    edit->SetBounds(controlLeft, top, width, 21);
    return edit;
}

TComboBox *AddCaptionedCombo(TWinControl *parent, const char *name, const char *caption, int captionLeft,
                             int controlLeft, int top, int width) {
    AddCaption(parent, caption, captionLeft, top + 4);
    auto *combo = new TComboBox(parent, name);
    combo->SetBounds(controlLeft, top, width, 21);
    return combo;
}
