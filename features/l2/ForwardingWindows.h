#pragma once
// The static forwarding, NLB and protocol-VLAN port windows of the layer-2 area.

// Adds them to the module's dedicated windows; called by the area's registration.
void RegisterForwardingWindows();
