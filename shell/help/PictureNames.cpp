#include "shell/help/PictureNames.h"

#include <cctype>

std::string CaptionSlug(const std::string &caption) {
    std::string slug;
    bool pendingDash = false;
    for (const char c : caption) {
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool kept = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
        if (!kept) {
            pendingDash = true;
            continue;
        }
        // A run of other characters between two kept ones is one dash; at
        // either end it is dropped.
        if (pendingDash && !slug.empty())
            slug += '-';
        pendingDash = false;
        slug += lower;
    }
    return slug;
}

std::string PictureNameOf(const std::vector<std::string> &menuPath) {
    std::string name;
    for (std::size_t i = 0; i < menuPath.size(); ++i)
        name += (i == 0 ? "" : "_") + CaptionSlug(menuPath[i]);
    return name + ".png";
}
