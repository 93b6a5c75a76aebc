#pragma once
// Where everything sits on the KXT-5110 front panel view: the LED panels with
// the bytes of the LED status they show, and the port markers. The view builds
// its controls from these tables and the picture of the switch draws its
// sockets and LED windows at the same places, so the two cannot drift apart.

#include <QRect>

namespace kxt::panel {

inline constexpr int kPanelWidth = 615;
inline constexpr int kPanelHeight = 122;

// Which colour map an LED uses.
enum class LedMapKind { System, Ports, Combo };
// Window region of an LED panel; ports on the upper socket row point up.
enum class LedOutline { Square, TriangleUp, TriangleDown };

struct LedPanelSpec {
    const char *name;
    QRect bounds;
    const char *byteIndex; // the LED status byte the panel shows, as AddLedRow takes it
    LedMapKind map;
    int shapeLeft;
    int shapeWidth;
    int shapeHeight;
    LedOutline outline;
    const char *label; // printed next to the LED on the switch
};

inline constexpr int kSystemLedSpacing = 10;
inline constexpr int kPortLedSpacing = 6;

inline constexpr LedPanelSpec kLedPanels[] = {
    {"PowerPanel5110", {153, 85, 5, 5}, "0", LedMapKind::System, 1, 5, 5, LedOutline::Square, "Power"},
    {"ConsolePanel5110", {154, 97, 5, 5}, "1", LedMapKind::System, 1, 5, 5, LedOutline::Square, "Console"},
    {"Port1LedPanel", {193, 14, 6, 8}, "2", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleUp, "1"},
    {"Port2LedPanel", {213, 14, 6, 8}, "4", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleDown, "2"},
    {"Port3LedPanel", {233, 14, 6, 8}, "6", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleUp, "3"},
    {"Port4LedPanel", {252, 14, 6, 8}, "8", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleDown, "4"},
    {"Port5LedPanel", {272, 14, 6, 8}, "10", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleUp, "5"},
    {"Port6LedPanel", {292, 13, 6, 8}, "12", LedMapKind::Ports, 1, 6, 9, LedOutline::TriangleDown, "6"},
    {"Port7LedPanel", {312, 14, 6, 8}, "14", LedMapKind::Ports, 1, 6, 8, LedOutline::TriangleUp, "7"},
    {"Port8LedPanel", {332, 14, 6, 8}, "16", LedMapKind::Ports, 0, 6, 8, LedOutline::TriangleDown, "8"},
    {"Port9LedPanelT", {470, 15, 6, 8}, "18", LedMapKind::Combo, 1, 8, 8, LedOutline::TriangleUp, "9"},
    {"Port9LedPanelF", {536, 15, 6, 8}, "20", LedMapKind::Combo, 1, 8, 8, LedOutline::TriangleUp, "9"},
    {"Port10LedPanelT", {489, 15, 6, 8}, "22", LedMapKind::Combo, 1, 8, 8, LedOutline::TriangleDown, "10"},
    {"Port10LedPanelF", {555, 15, 6, 8}, "24", LedMapKind::Combo, 1, 8, 8, LedOutline::TriangleDown, "10"},
};

// The panels whose sizes give the corners of the two triangles.
inline constexpr const char *kUpTriangleModel = "Port1LedPanel";
inline constexpr const char *kDownTriangleModel = "Port2LedPanel";

enum class SocketKind { Copper, Fibre };

// The two marker pictures of one socket, lying on top of each other.
struct MarkerSpec {
    const char *greenName;
    const char *orangeName;
    QRect bounds;
    SocketKind kind;
    bool lowerRow; // sockets of the lower row are mounted upside down
    const char *label;
};

inline constexpr MarkerSpec kMarkers[] = {
    {"Port1green", "Port1Orange", {187, 49, 35, 15}, SocketKind::Copper, false, "1"},
    {"Port2green", "Port2Orange", {187, 77, 35, 16}, SocketKind::Copper, true, "2"},
    {"Port3green", "Port3Orange", {227, 49, 35, 15}, SocketKind::Copper, false, "3"},
    {"Port4green", "Port4Orange", {227, 77, 35, 16}, SocketKind::Copper, true, "4"},
    {"Port5green", "Port5Orange", {267, 49, 35, 15}, SocketKind::Copper, false, "5"},
    {"Port6green", "Port6Orange", {267, 77, 35, 16}, SocketKind::Copper, true, "6"},
    {"Port7green", "Port7Orange", {307, 49, 35, 15}, SocketKind::Copper, false, "7"},
    {"Port8green", "Port8Orange", {307, 77, 35, 16}, SocketKind::Copper, true, "8"},
    {"TPortgreen9", "TPortOrange9", {467, 50, 36, 15}, SocketKind::Copper, false, "9"},
    {"TPortgreen10", "TPortOrange10", {529, 50, 42, 15}, SocketKind::Fibre, false, "9"},
    {"TPortgreen11", "TPortOrange11", {466, 76, 36, 16}, SocketKind::Copper, true, "10"},
    {"TPortgreen12", "TPortOrange12", {529, 78, 41, 16}, SocketKind::Fibre, true, "10"},
};

// The hidden label that receives the LED status as hex text.
inline constexpr QPoint kSpeedLabelAt{392, 96};

} // namespace kxt::panel
