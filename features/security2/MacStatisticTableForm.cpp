/*
 * Supplies the column table and the window texts for the per-host EAPOL counters. The base class
 * does the rest: its constructor takes the spec and builds, binds and fills the window, so this
 * code holds data and one forwarding constructor.
 */
#include "features/security2/MacStatisticTableForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"

namespace {

// The order here is the column order. The two keys take positions 0 and 1, so the object ending in
// .1 is item 2 and the one ending in .11 is item 12. The keys come from the row index and have a
// blank object identifier. The last two columns describe the latest frame and are not running
// counts, hence their different syntaxes. The null entry ends the table.
const VnSNMPVarDesc kEapolStatisticsTable[] = {
    MAC_COUNTER_KEYS,
    {ENTERPRISE_ROOT ".12.3.6.2.1.1", "Authtication EAPOL Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.2", "Authtication EAPOL Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.3", "Authtication EAPOL Start Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.4", "Authtication EAPOL Logoff Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.5", "Authtication EAPOL Responses ID Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.6", "Authtication EAPOL Responses Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.7", "Authtication EAPOL Request ID Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.8", "Authtication EAPOL Request Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.9", "Authtication Invalid EAPOL Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.10", "Authtication EAP Length Error Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.11", "Authtication Last EAPOL Frame Version", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.2.1.12", "Authtication Last EAPOL Frame Source", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {nullptr}};

const MacCounterTableSpec kMacStatisticTableSpec{
    .table = kEapolStatisticsTable,
    .formName = "MacStatisticTableForm",
    .designCaption = "MAC Statistic",
    .width = 670,
    .height = 432,
};

} // namespace

TMacStatisticTableForm::TMacStatisticTableForm(TForm *owner) : TMacCounterTableForm(owner, kMacStatisticTableSpec) {}
