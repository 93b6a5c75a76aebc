#include "panel/PortSelector.h"

#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <QTabBar>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace {

struct ModelPorts {
    const char *model;
    int ports;
};

const ModelPorts kModelPorts[] = {
    {"KXT-5110", 10}, {"KXT-5118", 18}, {"KXT-5128", 28}, {"KXT-5128F", 28}, {"KXT-5126", 26},
};

bool SameIgnoringCase(const std::string &a, const std::string &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// A marker file of the platform that asks for ten boxes to a row.
constexpr const char *kDeviceInfoFile = "DeviceInfo.ini";
constexpr int kDeviceInfoBoxesPerRow = 10;

} // namespace

int PortCountOfModel(const std::string &modelName) {
    for (const auto &entry : kModelPorts)
        if (SameIgnoringCase(modelName, entry.model))
            return entry.ports;
    return 0;
}

const std::string &PortBitNames() {
    static const std::string names = [] {
        std::string text = "0";
        for (int bit = 1; bit < kPortListBits; ++bit)
            text += "," + std::to_string(bit);
        return text;
    }();
    return names;
}

TPortUitForm::TPortUitForm(TForm *owner, const std::string &name) : TForm(owner, name) {
    SetBorderStyle(bsNone);
    SetClientSize(543, 252);
    UnitPageControl = new TPageControl(this, "UnitPageControl");
    UnitPageControl->SetAlign(alClient);
    // The selector shows one unit's sheet at a time, never a row of tabs.
    UnitPageControl->tabBar()->hide();
}

void TPortUitForm::AddUnitPage(const std::string &caption, int /*firstPort*/, int boxCount, int perRow) {
    auto *sheet = new TTabSheet(UnitPageControl, Name() + "_" + caption);
    sheet->SetCaption(caption);
    unitPages.push_back(sheet);
    auto *scrollBox = new TScrollBox(sheet, Name() + "_" + caption + "_ScrollBox");
    scrollBox->SetAlign(alClient);
    // The page frames the boxes already; a second frame would take the
    // room of the last box of a row.
    scrollBox->SetBorder(false);

    std::error_code ignored;
    if (std::filesystem::exists(kDeviceInfoFile, ignored))
        perRow = kDeviceInfoBoxesPerRow;
    perRow = std::max(1, perRow);

    const std::size_t firstBox = portBoxes.size();
    for (int i = 0; i < boxCount; ++i) {
        // Boxes of later pages continue the numbering of the object names,
        // so every box of the selector has a name of its own.
        auto *box = new TCheckBox(scrollBox, Name() + "_" + std::to_string(firstBox + i + 1));
        const std::string boxCaption = std::to_string(i + 1);
        box->SetCaption(boxCaption);
        const int points = box->Font().Size;
        box->SetBounds((i % perRow) * points * 5 + 20, (i / perRow) * box->Height() + 4,
                       static_cast<int>(boxCaption.size()) * points + 3 * points, box->Height());
        box->Hide();
        // Arrow keys move along the page's grid; Space ticks (the box's own).
        box->OnKeyDown = [this, firstBox, boxCount, perRow, i](int &key, TShiftState) {
            int step = 0;
            switch (key) {
            case Qt::Key_Left: step = -1; break;
            case Qt::Key_Right: step = 1; break;
            case Qt::Key_Up: step = -perRow; break;
            case Qt::Key_Down: step = perRow; break;
            default: return;
            }
            key = 0;
            const int target = i + step;
            if (target < 0 || target >= boxCount)
                return;
            TCheckBox *next = portBoxes[firstBox + static_cast<std::size_t>(target)];
            if (next->Showing() && next->Enabled())
                next->setFocus(Qt::TabFocusReason); // as Tab would: the focus mark shows
        };
        portBoxes.push_back(box);
    }
}

void TPortUitForm::ShowUnit(const std::string &unitText, const std::string &modelName, int portCount) {
    // A unit the selector does not have shows nothing: the feature window
    // still works with the boxes it bound.
    int unit = 0;
    try {
        std::size_t used = 0;
        unit = std::stoi(unitText, &used);
        if (used != unitText.size())
            return;
    } catch (const std::exception &) {
        return;
    }
    if (unit < 1 || unit > static_cast<int>(unitPages.size()))
        return;
    TTabSheet *sheet = unitPages[static_cast<std::size_t>(unit - 1)];
    sheet->SetCaption(sheet->Caption() + " " + modelName);
    UnitPageControl->SetActivePage(sheet);
    sheet->Show();
    const std::size_t first = static_cast<std::size_t>(unit - 1) * kPortListBits;
    for (std::size_t i = first; i < first + static_cast<std::size_t>(std::max(0, portCount)) && i < portBoxes.size();
         ++i)
        portBoxes[i]->Show();
}

void TPortUitForm::UncheckAll() {
    for (TCheckBox *box : portBoxes)
        box->SetChecked(false);
}

void TPortUitForm::DisableAll() {
    for (TCheckBox *box : portBoxes)
        box->SetEnabled(false);
}

void TPortUitForm::EnableAll() {
    for (TCheckBox *box : portBoxes)
        box->SetEnabled(true);
}

void TPortUitForm::PrepareSingleUnit(int boxCount) {
    AddUnitPage("Unit1", 1, boxCount, kPortBoxesPerRow);
    ShowUnit("1", kSwitchModel, PortCountOfModel(kSwitchModel));
}

std::vector<int> TPortUitForm::CheckedPorts() const {
    std::vector<int> ports;
    for (std::size_t i = 0; i < portBoxes.size(); ++i)
        if (portBoxes[i]->Checked())
            ports.push_back(static_cast<int>(i) + 1);
    return ports;
}
