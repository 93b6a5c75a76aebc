#pragma once
// The platform's file names are written the Windows way ("errmsg\\common.err",
// "\\Get.bmp"). This is the one place that turns them into paths of this
// system: backslashes become slashes; nothing else changes.

#include <string>

std::string NativePath(const std::string &platformName);
