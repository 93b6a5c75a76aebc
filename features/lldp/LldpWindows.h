#pragma once
// The hand-built windows of the "Layer 2 > LLDP" menu.

// Adds them to the module's dedicated windows.
void RegisterLldpWindows();
