/*
 * Defines the name tables that translate LLDP BITS octets to text and back.
 */
#include "features/lldp/LldpBitSets.h"

// Masks combine by addition: an octet of 0xA0 is 0x80 plus 0x20, so it reads as Port Description
// and System Description.
const BitSetCodec kLldpTlvBits{
    {0x80, "Port Description"}, {0x40, "System Name"}, {0x20, "System Description"}, {0x10, "System Capabilities"}};

const BitSetCodec kLldpDot3TlvBits{{0x80, "macPhyConfigStatus"}, {0x20, "linkAggregation"}, {0x10, "maxFrameSize"}};

const BitSetCodec kLldpCapabilityBits{{0x80, "other"},  {0x40, "repeater"},  {0x20, "bridge"},
                                      {0x10, "wlanAccessPoint"}, {0x08, "router"}, {0x04, "telephone"},
                                      {0x02, "docsisCableDevice"}, {0x01, "stationOnly"}};

const BitSetCodec kLldpAggregationBits{{0x80, "aggCapable"}, {0x40, "aggEnabled"}};
