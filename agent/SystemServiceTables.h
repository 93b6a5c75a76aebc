#pragma once
// The switch's maintenance objects that make it act on the network: the
// update-file slots (firmware and configuration transfers by TFTP), the
// system log servers (UDP syslog) and the SMTP settings with their test mail
// and mail receivers. What the switch does with them lives in SystemServices.
//   - a file name is a plain name: no path separators, no "..", no control
//     characters, because received files are stored under that name;
//   - mail texts and addresses carry no control characters, so nothing set
//     over SNMP can add lines to the mail's envelope or header;
//   - a syslog UDP port is 514 or one of 6000 to 65535.
#include "agent/ObjectStore.h"

#include "VnNML/core/VnEnterprise.h"

#include <string_view>

namespace kxt::agent {

namespace mib {
inline constexpr const char* kSyslogState = ENTERPRISE_ROOT ".12.12.1";
inline constexpr const char* kSmtpStatus = ENTERPRISE_ROOT ".12.29.1.1";
inline constexpr const char* kSmtpServerAddress = ENTERPRISE_ROOT ".12.29.1.2";
inline constexpr const char* kSmtpServerPort = ENTERPRISE_ROOT ".12.29.1.3";
inline constexpr const char* kSmtpSelfMailAddress = ENTERPRISE_ROOT ".12.29.1.4";
inline constexpr const char* kSmtpSubject = ENTERPRISE_ROOT ".12.29.1.5";
inline constexpr const char* kSmtpContent = ENTERPRISE_ROOT ".12.29.1.6";
inline constexpr const char* kSmtpSendTest = ENTERPRISE_ROOT ".12.29.1.7";
inline constexpr const char* kSmtpTestStatus = ENTERPRISE_ROOT ".12.29.2.1";
}  // namespace mib

// Columns of the update-file table.
namespace updatefile {
enum Column : unsigned {
    kIndex = 1, kDescription, kAddress, kTransferType, kFileName, kLocateId, kLoadType, kControl, kBIncrement,
    kMultipleImageId, kResult, kIpv6ServerAddress,
};
enum LoadType : int { kUpload = 2, kDownload = 3 };
enum Control : int { kInactive = 2, kStart = 3, kDelete = 4, kConfigAsBootUp = 5 };
}  // namespace updatefile

namespace syslogserver {
enum Column : unsigned { kIndex = 1, kAddress, kFacility, kSeverity, kUdpPort, kState, kRowStatus };
enum Severity : int { kAll = 1, kWarning = 2, kInformational = 3 };
}  // namespace syslogserver

namespace smtp {
enum Enabled : int { kDisabled = 2, kEnabled = 3 };
enum SendTest : int { kSend = 1, kNoAction = 2 };
enum TestStatus : int { kSuccess = 1, kFailed = 2, kInProcessing = 3 };
enum ReceiverColumn : unsigned { kReceiverIndex = 1, kReceiverAddress, kReceiverState };
}  // namespace smtp

extern const TableDesc kUpdateFileTable;
extern const TableDesc kSyslogServerTable;
extern const TableDesc kMailReceiverTable;

void registerSystemServiceObjects(ObjectStore& store);

// True for a name the switch may store a received file under.
bool isPlainFileName(std::string_view name);
// True when `text` has no control characters (CR, LF, NUL and the rest).
bool hasNoControlCharacters(std::string_view text);

}  // namespace kxt::agent
