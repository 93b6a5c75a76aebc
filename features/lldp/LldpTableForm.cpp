/*
 * Builds the read-only LLDP table windows from three constant specs, each giving the size, the
 * SNMP table, its number of keys and the columns to decode. The constructor creates the list and
 * buttons, turns the spec into one request, binds that to the list and starts the first read.
 * Later reads come from the Refresh button. Closing clears the selection and then stops the
 * request.
 */
#include "features/lldp/LldpTableForm.h"

#include "configwin/FeatureWindowSupport.h"
#include "features/lldp/LldpBitSetRequest.h"
#include "features/lldp/LldpBitSets.h"
#include "features/lldp/LldpOptions.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kPortIdSubtypePairs[] = {{1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"},
                                            {4, "networkAddress"}, {5, "interfaceName"}, {6, "agentCircuitId"},
                                            {7, "local"},          {0, nullptr}};
const VnOptionList kPortIdSubtypeOptions(kPortIdSubtypePairs);

// lldpRemEntry: INDEX { lldpRemTimeMark, lldpRemLocalPortNum, lldpRemIndex }
const VnSNMPVarDesc kRemoteEntry[] = {
    {"1.0.8802.1.1.2.1.4.1.1.1", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.2", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.3", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Remote Chassis ID Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLldpChassisIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Remote Chassis ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Remote Port ID Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Remote Port ID", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Remote Port Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.9", "Remote System Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.10", "Remote System Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.11", "Remote System Capabilities Supported", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.1.1.12", "Remote System Capabilities Enabled", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// Entries are counted from 0 with the index columns included, so 10 and 11 are the supported and
// enabled capabilities. Inserting a descriptor above them would shift both numbers.
const LldpDecodedColumn kRemoteDecoded[] = {{10, &kLldpCapabilityBits}, {11, &kLldpCapabilityBits}};

// lldpXdot3LocLinkAggEntry, indexed by lldpLocPortNum.
const VnSNMPVarDesc kLocalLinkAggEntry[] = {
    {"", "Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation Status", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Entry 0 is the port key, so the status bits are entry 1.
const LldpDecodedColumn kLocalLinkAggDecoded[] = {{1, &kLldpAggregationBits}};

// lldpXdot3RemLinkAggEntry, indexed like lldpRemEntry.
const VnSNMPVarDesc kRemoteLinkAggEntry[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Status", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Port ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Three keys come first here, as entries 0 to 2, which makes the status entry 3 although it is the
// first column read from the switch.
const LldpDecodedColumn kRemoteLinkAggDecoded[] = {{3, &kLldpAggregationBits}};

// The number after the table is its key count and has to match the leading entries marked as not
// accessible: three for the two remote tables, one for the local table.
const LldpTableSpec kRemoteSpec{"LLDPRemoteForm", 700, 549, kRemoteEntry, 3, kRemoteDecoded};
const LldpTableSpec kLocalLinkAggSpec{"LLDPDot3LinkAggForm", 511, 533, kLocalLinkAggEntry, 1, kLocalLinkAggDecoded};
const LldpTableSpec kRemoteLinkAggSpec{"LLDPDot3RemoteLinkAggForm", 700, 549, kRemoteLinkAggEntry, 3,
                                       kRemoteLinkAggDecoded};

} // namespace

// The spec is used only during construction and not kept, unlike in the port configuration window,
// which holds a reference to its own.
TLldpTableWindow::TLldpTableWindow(TForm *owner, const LldpTableSpec &spec) : TForm(owner, spec.formName) {
    SetCaption("Local Link Aggregation Table");
    SetClientSize(spec.width, spec.height);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "StaticText1", {{"GetButton", "Refresh"}, {"CloseButton", "Close"}});
    StaticText1 = column.count;
    GetButton = column.buttons[0];
    CloseButton = column.buttons[1];
    GetButton->OnClick = [this] { GetButtonClick(); };
    CloseButton->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    // The margins leave room for the button column and the status bar: a window of 700 by 549 gets
    // a list of 588 by 509.
    ListView1->SetBounds(4, 4, spec.width - 112, spec.height - 40);
    // The count is redone on each list change, so it keeps up with rows that arrive after the
    // constructor has returned.
    ListView1->OnChange = [this] { ShowCount(); };

    OnClose = [this](TCloseAction &) {
        ListView1->SetSelected(nullptr);
        if (request_)
            StopAndAwait(*request_);
    };

    // A failure in here is shown in the status bar and the window still opens. If the request
    // could not be created, request_ stays null and Refresh does nothing.
    try {
        std::vector<LldpBitSetRequest::Column> decoded;
        // No edit is given with these columns, as the window has no detail controls; the decoded
        // names appear only in the list.
        for (const LldpDecodedColumn &c : spec.decoded)
            decoded.push_back({c.entry, c.codec});
        request_ = std::make_unique<LldpBitSetRequest>(this, std::move(decoded));
        // The variable list, the list binding and the status target are all in place before
        // Refresh starts the first read.
        request_->request.varList = VnSNMPVarList(spec.table, MVT_FMV, spec.keyCount);
        request_->BindListView(ListView1, true);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    ShowCount();
}

TLldpTableWindow::~TLldpTableWindow() = default;

void TLldpTableWindow::ShowCount() { ShowRowCount(StaticText1, ListView1); }

// Without a request there is nothing to read. Otherwise the count is brought up to date once more
// after RefreshWhenIdle returns.
void TLldpTableWindow::GetButtonClick() {
    if (!request_)
        return;
    RefreshWhenIdle(*request_, StatusBar1->Panel(0));
    ShowCount();
}

// The derived classes add no behaviour; each only picks its spec, which gives it a form name and
// table of its own.
TLLDPRemoteForm::TLLDPRemoteForm(TForm *owner) : TLldpTableWindow(owner, kRemoteSpec) {}
TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(TForm *owner) : TLldpTableWindow(owner, kLocalLinkAggSpec) {}
TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(TForm *owner) : TLldpTableWindow(owner, kRemoteLinkAggSpec) {}
