#pragma once
// The pictures of the front panel view, drawn in code: the switch's front
// with its sockets dark, and the marker pictures of a lit socket that the
// view lays over a socket. Both draw a socket the same way at the same
// place, so a marker covers its socket exactly.

#include "panel/PanelKXT5110Layout.h"

#include <QColor>
#include <QPixmap>

namespace kxt::panel {

enum class MarkerColour { Green, Orange };

// The whole front, kPanelWidth x kPanelHeight.
QPixmap DrawSwitchFront();

// The socket of `marker` lit in `colour`, the size of its bounds.
QPixmap DrawMarker(const MarkerSpec &marker, MarkerColour colour);

// The glow colour of a lit socket (tests look for it).
QColor MarkerGlow(MarkerColour colour);

} // namespace kxt::panel
