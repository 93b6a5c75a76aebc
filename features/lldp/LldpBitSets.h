#pragma once
// The BITS values of the LLDP MIBs the windows show by name. Each table lists
// the named bits of the value's first octet in the order the names are shown.

#include "configwin/BitSetCodec.h"

// lldpPortConfigTLVsTxEnable: the basic TLVs a port sends.
extern const BitSetCodec kLldpTlvBits;
// lldpXdot3PortConfigTLVsTxEnable. powerViaMDI (0x40) is left out: it is
// never shown and never sent, whatever the switch reports.
extern const BitSetCodec kLldpDot3TlvBits;
// LldpSystemCapabilitiesMap: local and remote, supported and enabled.
extern const BitSetCodec kLldpCapabilityBits;
// lldpXdot3LocLinkAggStatus and lldpXdot3RemLinkAggStatus.
extern const BitSetCodec kLldpAggregationBits;
