#pragma once
// Address binding and screening, port security deletes, MAC-based access and
// guest VLANs, single-IP member switches, MAC-based 802.1X counters and DHCP
// relay servers.

void RegisterSecurity2Windows();
