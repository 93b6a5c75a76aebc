/*
 * Supplies the data for a window of read-only counters kept per host: a table of SNMP objects, and
 * a spec that joins the table to a form name, caption and size. The constructor hands the spec to
 * TMacCounterTableForm and does nothing more, so reading and display are left to that base class.
 */
#include "features/security2/DiagnosticsInformationForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"

namespace {

// MAC_COUNTER_KEYS stands first, ahead of the 18 counters, which follow in the order of their last
// OID number, 1 to 18. The row with the null OID closes the table, so a new counter has to go
// above it.
const VnSNMPVarDesc kDiagnosticsTable[] = {
    MAC_COUNTER_KEYS,
    {ENTERPRISE_ROOT ".12.3.6.3.1.1", "Enters Connecting", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.2", "EAP Logoffs While Connecting", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.3", "Enters Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.4", "Authtication Success While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.5", "Authtication Timeouts While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.6", "Authtication Fail While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.7", "Authtication Reauths While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.8", "Authtication EAP Starts While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.9", "Authtication EAP Logoff While Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.10", "Authtication Reauths While Authenticated", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.11", "Authtication Eap Starts While Authenticated", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.12", "Authtication Eap Logoff While Authenticated", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.13", "Backend Responses", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.14", "Backend Access Challenges", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.15", "Backend Other Requests To Supplicant", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.17", "Backend Authtication Successes", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.3.1.18", "Backend Authtication Fails", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr}};

// Designated initializers must keep the order in which the struct declares its fields; a field
// left out takes its default.
const MacCounterTableSpec kDiagnosticsInformationSpec{
    .table = kDiagnosticsTable,
    .formName = "DiagnosticsInformationForm",
    .designCaption = "Diagnostics Information",
    .width = 696,
    .height = 480,
};

} // namespace

// The spec has static storage, so it is valid for as long as a window built from it can exist.
TDiagnosticsInformationForm::TDiagnosticsInformationForm(TForm *owner)
    : TMacCounterTableForm(owner, kDiagnosticsInformationSpec) {}
