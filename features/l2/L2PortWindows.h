#pragma once
// The layer-2 port windows: trunking, mirroring, the spanning tree, 802.3
// MAC control and PAUSE, traffic segmentation and CoS bandwidth.
void RegisterL2PortWindows();
