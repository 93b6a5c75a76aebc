#pragma once
// The binding of the LLDP table windows whose rows carry BITS values: each
// row's value text is decoded into its name text before the row joins the
// list view, so the list and the bound controls show names; the names
// collected for a write are encoded back into their octet.

#include "VnNML/VnSNMPRequest2Edits.h"

#include <vector>

class BitSetCodec;
class TEdit;

class LldpBitSetRequest : public VnSNMPRequest2Edits {
public:
    struct Column {
        int entry;
        const BitSetCodec *codec;
        TEdit *source = nullptr; // the edit whose name text a write encodes
    };

    LldpBitSetRequest(TForm *ownerWindow, std::vector<Column> columns)
        : VnSNMPRequest2Edits(ownerWindow), columns_(std::move(columns)) {}

protected:
    void RowReceived() override;
    void CollectValues() override;

private:
    std::vector<Column> columns_;
};
