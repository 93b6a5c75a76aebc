/*
 * Registers the ten LLDP windows with the feature window registry, each under a string equal to
 * its class name.
 */
#include "features/lldp/LldpWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/lldp/LldpConfigForm.h"
#include "features/lldp/LldpDot1ConfigForm.h"
#include "features/lldp/LldpLocSysDataForm.h"
#include "features/lldp/LldpPortConfigForm.h"
#include "features/lldp/LldpTableForm.h"

// The windows sharing a base are registered through their derived classes: the base constructors
// are protected and need a spec, while the derived ones can be called without arguments. A new
// LLDP window needs its own line here.
void RegisterLldpWindows() {
    RegisterFeatureWindowClass<TFormLLDPConfig>("TFormLLDPConfig");
    RegisterFeatureWindowClass<TLLDPPortConfigForm>("TLLDPPortConfigForm");
    RegisterFeatureWindowClass<TLLDPDot3PortConfigForm>("TLLDPDot3PortConfigForm");
    RegisterFeatureWindowClass<TLLDPConfigProtocolForm>("TLLDPConfigProtocolForm");
    RegisterFeatureWindowClass<TLLDPConfigProtocolVLANForm>("TLLDPConfigProtocolVLANForm");
    RegisterFeatureWindowClass<TLLDPConfigVLANNameForm>("TLLDPConfigVLANNameForm");
    RegisterFeatureWindowClass<TLLDPLocSysDataForm>("TLLDPLocSysDataForm");
    RegisterFeatureWindowClass<TLLDPRemoteForm>("TLLDPRemoteForm");
    RegisterFeatureWindowClass<TLLDPDot3LinkAggForm>("TLLDPDot3LinkAggForm");
    RegisterFeatureWindowClass<TLLDPDot3RemoteLinkAggForm>("TLLDPDot3RemoteLinkAggForm");
}
