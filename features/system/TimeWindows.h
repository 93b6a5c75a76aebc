#pragma once
// The time windows of "Basic Configuration > Time Management", the ARP
// table, the IPv6 static routes and the time ranges of "Layer 2".

void RegisterTimeWindows();
