#pragma once
// "Server Information" of the AAC menu: the authentication servers (TACACS,
// XTACACS, TACACS+, RADIUS) with their ports, keys, time-outs and retry
// counts. A server is its address together with its protocol. Keys are
// typed into a password edit and never shown: the switch does not read them
// back, and the list shows a key column masked.
#include "platform/Form.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kProtocolMustBeSetMessage = "Protocol must be set.";
inline constexpr const char *kServerIpMustBeSetMessage = "Server IP must be set.";
inline constexpr const char *kDuplicateServerMessage =
    "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.";

class TServerInformationForm : public TForm {
    Q_OBJECT
public:
    explicit TServerInformationForm(TForm *owner = nullptr);
    ~TServerInformationForm() override;

    TListView *ListView1;
    TStaticText *txtStatic1;
    TEdit *IPEdit;
    TComboBox *ProtocolComboBox;
    TEdit *PortEdit;
    TEdit *KeyEdit;
    TEdit *TimeoutEdit;
    TEdit *RetryCEdit;
    TComboBox *RowComboBox;
    TButton *GetButton;
    TButton *EditButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TStatusBar *StatusBar1;

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    void CreateControls();
    void CreateRequest();
    // The key and retry edits as the chosen protocol allows them.
    void ApplyProtocolRule();
    void RowSelected(bool selected);
    void Reset();
    bool HasServer(const std::string &address, const std::string &protocol) const;
    // One blocking write without `withheld`, then the table read again.
    void Write(std::vector<int> withheld, const std::vector<int> &emptyWithheld = {});
    std::vector<int> EmptyValueEntries() const;
    // Port, time-out and retry count within their ranges (checked again
    // right before the write; empty ones are not sent).
    bool TypedValuesAccepted() const;

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
