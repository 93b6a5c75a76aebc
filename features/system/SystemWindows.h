#pragma once
// The maintenance windows of "Basic Configuration": update files, system log
// servers and SMTP; each registers its class here.
void RegisterSystemWindows();
