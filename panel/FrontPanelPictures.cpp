/*
 * Paints the switch front and the lit socket markers with QPainter, without image files.
 * DrawSwitchFront works from back to front: body, ears, vents, frames and badge, then the LED
 * windows and sockets from the layout tables, and the legends on top. Both public drawing
 * functions reach a socket through DrawSocket, where an empty glow means dark and a colour means
 * lit. Because that path is shared, a change to a socket's shape reaches the front and its markers
 * together.
 */
#include "panel/FrontPanelPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <optional>

namespace kxt::panel {

namespace {

const QColor kBodyTop(0x44, 0x4b, 0x53);
const QColor kBodyBottom(0x2b, 0x30, 0x36);
const QColor kEar(0x5b, 0x62, 0x69);
const QColor kPrint(0xe6, 0xe8, 0xea);
const QColor kPrintDim(0xa9, 0xb0, 0xb6);
const QColor kShield(0xb9, 0xbe, 0xc3);
const QColor kShieldDark(0x7b, 0x80, 0x86);
const QColor kCavity(0x12, 0x14, 0x16);
const QColor kContact(0xc8, 0xa2, 0x3c);
const QColor kRecess(0x0c, 0x0d, 0x0e);

// Sized in pixels, not points, so the text keeps fitting the fixed pixel layout whatever the
// screen's resolution setting.
QFont PixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The metal rim of a socket, lit from the top left.
void DrawRim(QPainter &p, const QRect &r, const QColor &metal) {
    p.fillRect(r, metal);
    p.setPen(metal.lighter(130));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The dark edges come second and so take the two shared corners, top right and bottom left.
    p.setPen(metal.darker(160));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// An RJ-45 jack: a wide opening with the latch slot on one side and the
// eight contacts on the other. Jacks of the lower row are mounted upside
// down, latch up, as on stacked jack blocks.
void DrawCopperSocket(QPainter &p, const QRect &r, bool upsideDown, std::optional<QColor> glow) {
    DrawRim(p, r, glow ? *glow : kShield);
    // A factor of 420 divides the brightness by 4.2, so a lit cavity stays dark but keeps the hue
    // of the glow.
    const QColor cavity = glow ? glow->darker(420) : kCavity;
    const int latchDepth = 3;
    QRect opening = r.adjusted(2, 2, -2, -2);
    QRect slot(0, 0, r.width() / 3, latchDepth);
    if (upsideDown) {
        opening.setTop(opening.top() + latchDepth - 1);
        slot.moveTopLeft({r.center().x() - slot.width() / 2 + 1, r.top() + 1});
    } else {
        // The opening gives up two rows so that the latch slot joins it without a gap. For the
        // console jack, 14 high at y 78, the opening covers rows 80 to 87 and the slot rows 88 to
        // 90, leaving row 91 as rim.
        opening.setBottom(opening.bottom() - latchDepth + 1);
        slot.moveBottomLeft({r.center().x() - slot.width() / 2 + 1, r.bottom() - 1});
    }
    p.fillRect(opening, cavity);
    p.fillRect(slot, cavity);
    // Contacts along the side opposite the latch.
    const QColor contact = glow ? glow->lighter(140) : kContact;
    // The contacts are two rows high, and one row of cavity stays free between them and the edge
    // of the opening in either orientation.
    const int pinsTop = upsideDown ? opening.bottom() - 2 : opening.top() + 1;
    const int span = opening.width() * 3 / 5;
    const int first = opening.center().x() - span / 2;
    // Multiplying before dividing spreads the rounding, so the last contact lands exactly on the
    // span. An opening 26 wide gives a span of 15 and offsets 0, 2, 4, 6, 8, 10, 12 and 15.
    for (int pin = 0; pin < 8; ++pin)
        p.fillRect(first + pin * span / 7, pinsTop, 1, 2, contact);
    if (glow) {
        p.setPen(glow->lighter(120));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, hence the -1 here and in the other outlines.
        p.drawRect(opening.adjusted(0, 0, -1, -1));
    }
}

// An SFP cage with the duplex LC opening of a module.
void DrawFibreSocket(QPainter &p, const QRect &r, bool upsideDown, std::optional<QColor> glow) {
    DrawRim(p, r, glow ? *glow : kShield.lighter(108));
    const QRect opening = r.adjusted(3, 2, -3, -2);
    p.fillRect(opening, glow ? glow->darker(420) : kCavity);
    const QColor ferrule = glow ? glow->lighter(130) : QColor(0xd9, 0xdc, 0xdf);
    // At most 7 pixels, and less in a low cage so that the port keeps a margin above and below.
    const int side = std::min(opening.height() - 4, 7);
    for (int lane = 1; lane <= 2; ++lane) {
        // The two ports are centred at one third and two thirds of the opening: 10 and 20 pixels
        // in when it is 30 wide.
        const int centreX = opening.left() + opening.width() * lane / 3;
        const QRect port(centreX - side / 2, opening.center().y() - side / 2, side, side);
        p.setPen(ferrule);
        p.setBrush(Qt::NoBrush);
        p.drawRect(port.adjusted(0, 0, -1, -1));
        p.fillRect(port.center().x(), port.center().y(), 1, 1, ferrule);
    }
    // The cage's release tab.
    const int tabY = upsideDown ? r.top() : r.bottom();
    p.fillRect(r.center().x() - 3, tabY, 7, 1, glow ? glow->darker(150) : kShieldDark);
}

// Works only from the kind, the row and the given rectangle, not from the marker's own bounds, so
// the same socket can be drawn in place or at the origin of a small picture. Any kind other than
// Copper is drawn as fibre.
void DrawSocket(QPainter &p, const MarkerSpec &marker, const QRect &at, std::optional<QColor> glow) {
    if (marker.kind == SocketKind::Copper)
        DrawCopperSocket(p, at, marker.lowerRow, glow);
    else
        DrawFibreSocket(p, at, marker.lowerRow, glow);
}

void DrawEars(QPainter &p) {
    for (const QRect ear : {QRect(0, 0, 26, kPanelHeight), QRect(kPanelWidth - 26, 0, 26, kPanelHeight)}) {
        QLinearGradient shade(ear.topLeft(), ear.topRight());
        shade.setColorAt(0, kEar.lighter(112));
        shade.setColorAt(1, kEar.darker(112));
        p.fillRect(ear, shade);
        p.setPen(kBodyBottom.darker(140));
        // The separating line belongs on the side facing the body: the right edge of the left ear,
        // which is the one starting at x 0, and the left edge of the other.
        p.drawLine(ear.left() == 0 ? ear.topRight() : ear.topLeft(),
                   ear.left() == 0 ? ear.bottomRight() : ear.bottomLeft());
        // Slotted mounting holes.
        p.setPen(Qt::NoPen);
        p.setBrush(kRecess);
        for (int y : {22, 88})
            p.drawRoundedRect(QRect(ear.center().x() - 6, y, 12, 7), 3.5, 3.5);
    }
}

void DrawVents(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRecess.lighter(150));
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 6; ++column) {
            // Odd rows shift by 7, half the column pitch of 14, which staggers the slots. The last
            // slot ends at x 450, just short of the group frame at 459.
            const int x = 364 + column * 14 + (row % 2) * 7;
            p.drawRoundedRect(QRect(x, 22 + row * 9, 10, 4), 2, 2);
        }
}

void DrawLedWindow(QPainter &p, const LedPanelSpec &led) {
    // One pixel larger on each side than the LED, so a dark border stays visible around a panel
    // placed on the LED's bounds.
    const QRect r = led.bounds.adjusted(-1, -1, 1, 1);
    p.setPen(kRecess);
    p.setBrush(kRecess);
    if (led.outline == LedOutline::Square) {
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        const bool up = led.outline == LedOutline::TriangleUp;
        const QPolygon triangle = up ? QPolygon({QPoint(r.center().x(), r.top()), r.bottomLeft(), r.bottomRight()})
                                     : QPolygon({QPoint(r.center().x(), r.bottom()), r.topRight(), r.topLeft()});
        p.drawPolygon(triangle);
    }
}

// Port digits below the LED strip, one per LED, and the socket numbers
// above the upper row and below the lower row.
void DrawLegends(QPainter &p) {
    p.setFont(PixelFont(7));
    p.setPen(kPrintDim);
    for (const LedPanelSpec &led : kLedPanels) {
        if (led.outline == LedOutline::Square) {
            p.drawText(QRect(led.bounds.right() + 5, led.bounds.center().y() - 5, 40, 10),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(led.label));
            continue;
        }
        // The height is fixed at y 24 and only x follows the LED, which keeps the digits on one
        // line.
        p.drawText(QRect(led.bounds.center().x() - 8, 24, 17, 9), Qt::AlignCenter, QString::fromLatin1(led.label));
    }
    p.setFont(PixelFont(8, true));
    p.setPen(kPrint);
    for (const MarkerSpec &marker : kMarkers) {
        const QRect &r = marker.bounds;
        // bottom() is the last row inside the rectangle, so +2 leaves one row free below a socket;
        // above, the 10-high text starting at -12 leaves two.
        const QRect text = marker.lowerRow ? QRect(r.left(), r.bottom() + 2, r.width(), 10)
                                           : QRect(r.left(), r.top() - 12, r.width(), 10);
        p.drawText(text, Qt::AlignCenter, QString::fromLatin1(marker.label));
    }
    p.setFont(PixelFont(7));
    p.setPen(kPrintDim);
    p.drawText(QRect(466, 105, 37, 9), Qt::AlignCenter, QStringLiteral("RJ-45"));
    p.drawText(QRect(529, 105, 42, 9), Qt::AlignCenter, QStringLiteral("SFP"));
    p.drawText(QRect(186, 105, 157, 9), Qt::AlignCenter, QStringLiteral("10/100/1000BASE-T"));
}

void DrawBadge(QPainter &p) {
    p.setPen(kPrint);
    p.setFont(PixelFont(15, true));
    p.drawText(QRect(36, 12, 110, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KXT-5110"));
    p.setPen(kPrintDim);
    p.setFont(PixelFont(7));
    p.drawText(QRect(37, 32, 130, 10), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("10-Port Gigabit Managed Switch"));
    // The management console jack, with its legend underneath.
    const MarkerSpec console{"", "", {0, 0, 0, 0}, SocketKind::Copper, false, ""};
    // The blank names and bounds in the spec are not used by DrawSocket; the position comes from
    // the rectangle passed here.
    DrawSocket(p, console, QRect(40, 78, 30, 14), std::nullopt);
    p.drawText(QRect(36, 94, 40, 9), Qt::AlignCenter, QStringLiteral("Console"));
}

void DrawGroupFrames(QPainter &p) {
    p.setPen(QColor(0x6d, 0x74, 0x7b));
    // No fill, since the frames are drawn over the finished body and must leave it visible.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(180, 7, 169, 108), 3, 3);
    p.drawRoundedRect(QRect(459, 7, 120, 108), 3, 3);
}

} // namespace

QColor MarkerGlow(MarkerColour colour) {
    return colour == MarkerColour::Green ? QColor(0x2e, 0xe6, 0x3c) : QColor(0xff, 0x96, 0x1e);
}

QPixmap DrawSwitchFront() {
    QPixmap picture(kPanelWidth, kPanelHeight);
    QPainter p(&picture);
    QLinearGradient body(0, 0, 0, kPanelHeight);
    body.setColorAt(0, kBodyTop);
    body.setColorAt(1, kBodyBottom);
    // A new QPixmap has undefined contents, so the whole area is filled before anything else is
    // drawn.
    p.fillRect(picture.rect(), body);
    p.setPen(kBodyTop.lighter(140));
    p.drawLine(0, 0, kPanelWidth - 1, 0);
    p.setPen(kBodyBottom.darker(160));
    p.drawLine(0, kPanelHeight - 1, kPanelWidth - 1, kPanelHeight - 1);

    DrawEars(p);
    DrawVents(p);
    DrawGroupFrames(p);
    DrawBadge(p);
    for (const LedPanelSpec &led : kLedPanels)
        DrawLedWindow(p, led);
    for (const MarkerSpec &marker : kMarkers)
        DrawSocket(p, marker, marker.bounds, std::nullopt);
    DrawLegends(p);
    return picture;
}

QPixmap DrawMarker(const MarkerSpec &marker, MarkerColour colour) {
    QPixmap picture(marker.bounds.size());
    QPainter p(&picture);
    // The rectangle starts at the origin because the picture is only as large as the socket.
    // DrawRim fills it completely first, so no pixel is left undefined and the marker is opaque.
    DrawSocket(p, marker, QRect(QPoint(0, 0), marker.bounds.size()), MarkerGlow(colour));
    return picture;
}

} // namespace kxt::panel
