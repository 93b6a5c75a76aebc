#pragma once
// The menu areas of the catalogue, one unit each, in menu order.

#include "catalogue/CatalogueTypes.h"

MenuArea BasicConfigurationMenu(); // "Basic Configuration"
MenuArea RmonMenu();               // "RMON"
MenuArea BridgeMenu();             // "Bridge"
MenuArea VlanMenu();               // "VLAN"
MenuArea SnmpV3Menu();             // "SNMP V3"
MenuArea SecurityMenu();           // "Security"
MenuArea Layer2Menu();             // "Layer 2"
MenuArea Layer3Menu();             // "Layer 3"
MenuArea SingleIpMenu();           // "Single IP"
MenuArea HelpMenu();               // "Help"
MenuArea RefreshMenu();            // "Refresh"
