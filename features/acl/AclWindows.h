#pragma once
// Registers the windows of "Layer 2 > ACL" and "Layer 2 > CPU Interface Filtering".
void RegisterAclWindows();
