/*
 * Builds the About window in its constructor: a drawn picture, the product name, a version label
 * and an OK button. The button's key handler replaces the version label's text with the build
 * text, and nothing here switches it back.
 */
#include "shell/AboutForm.h"

#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <QPainter>

namespace {

// The model's picture: a ten-port switch front seen from ahead.
QPixmap ModelIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(QColor(70, 90, 120));
    painter.drawRect(1, 9, 29, 13);
    painter.setBrush(QColor(220, 220, 220));
    // Each pass draws one port in the upper and one in the lower row. The x positions are 4, 9,
    // 14, 19 and 24, so the last column stays inside the body drawn before.
    for (int port = 0; port < 5; ++port) {
        painter.drawRect(4 + port * 5, 12, 3, 3);
        painter.drawRect(4 + port * 5, 17, 3, 3);
    }
    return icon;
}

} // namespace

TAboutForm::TAboutForm(TForm *owner) : TForm(owner, "AboutForm") {
    SetCaption("About KXT-5100-10 Module");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(300, 120);

    Image_Model = new TImage(this, "Image_Model");
    Image_Model->SetBounds(16, 16, 32, 32);
    Image_Model->SetPicture(ModelIcon());

    Label_Product = new TLabel(this, "Label_Product");
    Label_Product->SetBounds(64, 18, 220, 13);
    Label_Product->SetCaption("Vantrel KXT-5100-10 Management Module");

    Label_Version = new TLabel(this, "Label_Version");
    Label_Version->SetBounds(64, 40, 220, 13);
    Label_Version->SetCaption(kReleaseVersionText);

    Button_OK = new TButton(this, "Button_OK");
    Button_OK->SetBounds(112, 80, 75, 25);
    Button_OK->SetCaption("OK");
    Button_OK->SetModalResult(mrOk);
    Button_OK->SetDefault(true);
    Button_OK->SetCancel(true);
    Button_OK->OnKeyDown = [this](int &key, TShiftState shift) { Button_OKKeyDown(key, shift); };
}

void TAboutForm::Button_OKKeyDown(int &key, TShiftState shift) {
    // The comparison wants exactly Shift and Alt; with Ctrl held as well, the label stays as it
    // is.
    if (key == Qt::Key_F3 && shift == (ssShift | ssAlt))
        Label_Version->SetCaption(kReleaseBuildText);
}
