#pragma once
// The read-only LLDP table windows: the remote table and the local and
// remote link aggregation tables. Their BITS columns are shown by name.
// One window; the three differ only in data (LldpTableSpec).

#include "platform/Form.h"

#include <memory>
#include <span>

class LldpBitSetRequest;
class TButton;
class TListView;
class TStaticText;
class TStatusBar;
struct VnSNMPVarDesc;
class BitSetCodec;

struct LldpDecodedColumn {
    int entry;
    const BitSetCodec *codec;
};

struct LldpTableSpec {
    const char *formName;
    int width;
    int height;
    const VnSNMPVarDesc *table;
    int keyCount;
    std::span<const LldpDecodedColumn> decoded;
};

class TLldpTableWindow : public TForm {
    Q_OBJECT
public:
    TListView *ListView1;
    TButton *GetButton;
    TButton *CloseButton;
    TStaticText *StaticText1;
    TStatusBar *StatusBar1;

    void GetButtonClick();

protected:
    TLldpTableWindow(TForm *owner, const LldpTableSpec &spec);
    ~TLldpTableWindow() override;

private:
    void ShowCount();

    std::unique_ptr<LldpBitSetRequest> request_;
};

class TLLDPRemoteForm : public TLldpTableWindow {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(TForm *owner = nullptr);
};

class TLLDPDot3LinkAggForm : public TLldpTableWindow {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(TForm *owner = nullptr);
};

class TLLDPDot3RemoteLinkAggForm : public TLldpTableWindow {
    Q_OBJECT
public:
    explicit TLLDPDot3RemoteLinkAggForm(TForm *owner = nullptr);
};
