#pragma once
// The module's About window: product name and release.

#include "platform/Form.h"

class TButton;
class TImage;
class TLabel;

inline constexpr const char *kReleaseVersionText = "Release Version 1.20";
inline constexpr const char *kReleaseBuildText = "Release Version 1.20R09(Build 2010/1/19)";

class TAboutForm : public TForm {
    Q_OBJECT
public:
    explicit TAboutForm(TForm *owner = nullptr);

    TImage *Image_Model;
    TLabel *Label_Product;
    TLabel *Label_Version;
    TButton *Button_OK;

private:
    // Shift+Alt+F3 on the button shows the full build text, for support
    // calls that need to know the exact build.
    void Button_OKKeyDown(int &key, TShiftState shift);
};
