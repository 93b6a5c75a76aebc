/*
 * Translates BITS columns to names on arrival and back on writing, in both directions only when a
 * list view is bound.
 */
#include "features/lldp/LldpBitSetRequest.h"

#include "configwin/BitSetCodec.h"
#include "platform/StdControls.h"

void LldpBitSetRequest::RowReceived() {
    if (listView)
        for (const Column &column : columns_) {
            std::string &value = request.varList.Item(column.entry).value;
            value = column.codec->Decode(value);
        }
    VnSNMPRequest2Edits::RowReceived();
}

void LldpBitSetRequest::CollectValues() {
    VnSNMPRequest2Edits::CollectValues();
    if (!listView)
        return;
    // Columns without the write bit are skipped; without a source edit, the text already collected
    // is encoded.
    for (const Column &column : columns_) {
        VnSNMPVarEntry &entry = request.varList.Item(column.entry);
        if (entry.access & VN_ACCESS_WRITEONLY)
            entry.value = column.codec->Encode(column.source ? column.source->Text() : entry.value);
    }
}
