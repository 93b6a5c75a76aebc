#pragma once
// The Layer-2 switching windows (VLANs, forwarding tables, protocol VLANs,
// port capabilities): each registers its class here.

void RegisterL2Windows();
