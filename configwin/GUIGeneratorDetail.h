#pragma once
// Pieces the generated panels share among their units.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Control.h"

#include <cstdint>
#include <vector>

namespace gui_detail {

// A write of the generated panels: switches the binding to blocking mode and
// gives every entry its access and the binding its mode back when it ends,
// however it ends (an error box, an exception, a refused input).
class WriteScope {
public:
    explicit WriteScope(VnSNMPRequest2Edits &binding) : binding_(binding), savedMode_(binding.asyncMode) {
        const VnSNMPVarList &list = binding.request.varList;
        savedAccess_.reserve(static_cast<size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i)
            savedAccess_.push_back(list.Item(i).access);
        binding.asyncMode = 0;
    }
    ~WriteScope() {
        RestoreAccess();
        binding_.asyncMode = savedMode_;
    }
    // Every entry's access as it was; the mode stays blocking until the end.
    void RestoreAccess() {
        VnSNMPVarList &list = binding_.request.varList;
        for (int i = 0; i < list.Count() && static_cast<size_t>(i) < savedAccess_.size(); ++i)
            list.Item(i).access = savedAccess_[static_cast<size_t>(i)];
    }
    WriteScope(const WriteScope &) = delete;
    WriteScope &operator=(const WriteScope &) = delete;

    // Leaves the entry out of this write.
    void MarkInvalid(int index) { binding_.request.varList.Item(index).access |= VN_ACCESS_INVALID; }

private:
    VnSNMPRequest2Edits &binding_;
    uint8_t savedMode_;
    std::vector<int32_t> savedAccess_;
};

// Runs the binding's collect hook (the selected row, then the controls), as
// Apply would run it, so that the panels can change values before writing.
inline void CollectValues(VnSNMPRequest2Edits &binding) {
    struct Hook : VnSNMPRequest2Edits {
        static void Run(VnSNMPRequest2Edits &b) { (b.*(&Hook::CollectValues))(); }
    };
    Hook::Run(binding);
}

// Font colour and background of an input.
inline void PaintControl(TControl &control, TColor fontColour, TColor background) {
    TFont font = control.Font();
    font.Color = fontColour;
    control.SetFont(font);
    control.SetColor(background);
}

} // namespace gui_detail
