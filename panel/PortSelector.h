#pragma once
// Port selectors: the small borderless windows that feature windows embed to
// let the operator pick a set of switch ports. One check box per port,
// grouped into unit pages of up to 64 boxes; the feature window binds the
// boxes to its port-list variables itself (BindCheckBoxes with PortBitNames())
// or reads their checked state directly.
//
// Box n of a selector (from 1) has the object name "<selector name>_<n>", so
// scripts and tests can tick the boxes of each selector of a window apart.

#include "platform/Form.h"

#include <string>
#include <vector>

class TCheckBox;
class TPageControl;
class TTabSheet;
class TWinControl;

// The number of front ports of a model, compared without regard to case;
// 0 for a model the module does not know.
int PortCountOfModel(const std::string &modelName);

// The model every selector of this module shows.
inline constexpr const char *kSwitchModel = "KXT-5110";
// Boxes of a unit page as the windows create them: a whole 64-port list.
inline constexpr int kPortListBits = 64;
inline constexpr int kPortBoxesPerRow = 12;

// "0,1,2,...,63": the bit names of a 64-bit port list, box n standing for bit n.
const std::string &PortBitNames();

class TPortUitForm : public TForm {
    Q_OBJECT
public:
    // Client area 543 x 252, no border; the owner gives it a parent and
    // client alignment.
    explicit TPortUitForm(TForm *owner, const std::string &name = "PortUitForm");

    TPageControl *UnitPageControl;
    // Every box of every unit page, in creation order.
    std::vector<TCheckBox *> portBoxes;
    // The unit pages in creation order; unit u is entry u - 1.
    std::vector<TTabSheet *> unitPages;

    // Adds a unit page of `boxCount` hidden boxes captioned "1" upwards,
    // `perRow` to a row (10 when a "DeviceInfo.ini" lies in the working
    // directory). `firstPort` is accepted for the callers' sake; every page
    // numbers its boxes from 1.
    void AddUnitPage(const std::string &caption, int firstPort, int boxCount, int perRow);
    // Shows unit page `unitText` (decimal, from 1) without a tab header and
    // makes its first `portCount` boxes visible. A unit without a page, or a
    // text that is not a number, shows nothing and raises nothing.
    void ShowUnit(const std::string &unitText, const std::string &modelName, int portCount);
    void UncheckAll();
    void DisableAll();
    void EnableAll();

    // The usual preparation: one unit page "Unit1" of `boxCount` boxes, 12 to
    // a row, showing the model's ten ports.
    void PrepareSingleUnit(int boxCount = kPortListBits);
    // The numbers (from 1) of the ticked boxes of `portBoxes`, hidden ones
    // included.
    std::vector<int> CheckedPorts() const;
};

// The stacking selector: the same selector; DisableAll and EnableAll are
// available on both, as several windows need them on the plain one.
class TStackingPortUitForm : public TPortUitForm {
    Q_OBJECT
public:
    explicit TStackingPortUitForm(TForm *owner, const std::string &name = "StackingPortUitForm")
        : TPortUitForm(owner, name) {}
};

// Creates a selector owned by `owner`, fills `container` with it, shows it
// and prepares it in the usual way (PrepareSingleUnit).
template <class Selector = TPortUitForm>
Selector *EmbedPortSelectorIn(TForm *owner, TWinControl *container, const std::string &name,
                              int boxCount = kPortListBits) {
    auto *selector = new Selector(owner, name);
    selector->SetParent(container);
    selector->SetAlign(alClient);
    selector->Show();
    selector->PrepareSingleUnit(boxCount);
    return selector;
}
