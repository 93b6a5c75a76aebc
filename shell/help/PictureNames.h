#pragma once
// Pictures of the manual are named after the menu path of the window they
// show, so the screenshot tool that takes them and the manual pages that
// show them agree on a name without a list between them:
//
//   each caption trimmed and lower-cased, every run of characters other
//   than a-z and 0-9 made one "-", leading and trailing "-" dropped; the
//   captions joined by "_"; then ".png".
//
//   {"Layer 2", "ACL", "IP Rule"}          -> layer-2_acl_ip-rule.png
//   {"Layer 2", "ACL", "IP Rule", "Add"}   -> layer-2_acl_ip-rule_add.png (a table's Add dialog; "Edit" likewise)
//   {"Main Window"}                        -> main-window.png

#include <string>
#include <vector>

// One caption as it stands in a picture or page name: "Layer 2" -> "layer-2".
std::string CaptionSlug(const std::string &caption);

// The picture file name of a menu path (see above).
std::string PictureNameOf(const std::vector<std::string> &menuPath);

// The main window's picture: its path has the one caption "Main Window".
inline constexpr const char *kMainWindowCaption = "Main Window";
