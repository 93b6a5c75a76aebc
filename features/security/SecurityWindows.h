#pragma once
// The security windows of the AAC, SSH, SSL and safeguard engine menus:
// authentication servers and groups, login and enable method lists, SSH
// users, SSL settings and certificate files, safeguard thresholds.

void RegisterSecurityWindows();
