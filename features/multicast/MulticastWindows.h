#pragma once
// The multicast windows of the Layer-2 menu (IGMP snooping, multicast VLANs,
// MLD snooping): each registers its class here.

void RegisterMulticastWindows();
