/*
 * Files eight layer-2 port windows in the feature registry, pairing each class with its name as
 * text. The string is a separate argument that the compiler does not compare with the class, so
 * renaming a class means changing both. RegisterL2Windows runs this as its last step.
 */
#include "features/l2/L2PortWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/l2/CoSBandwidthForm.h"
#include "features/l2/Dot3Forms.h"
#include "features/l2/PortMirrorForm.h"
#include "features/l2/PortTrunkForm.h"
#include "features/l2/STPInfoForm.h"
#include "features/l2/SpanningTreeAlgorithmForm.h"
#include "features/l2/TrafficSegmentationForm.h"

void RegisterL2PortWindows() {
    RegisterFeatureWindowClass<TPortTrunkForm>("TPortTrunkForm");
    RegisterFeatureWindowClass<TPortMirrorForm>("TPortMirrorForm");
    RegisterFeatureWindowClass<TSpanningTreeAlgorithmForm>("TSpanningTreeAlgorithmForm");
    RegisterFeatureWindowClass<TSTP_Info>("TSTP_Info");
    RegisterFeatureWindowClass<TTrafficSegmentationForm>("TTrafficSegmentationForm");
    RegisterFeatureWindowClass<TCoSBrandwidthctrlForm>("TCoSBrandwidthctrlForm");
    RegisterFeatureWindowClass<Tdot3ControlForm>("Tdot3ControlForm");
    RegisterFeatureWindowClass<Tdot3PauseForm>("Tdot3PauseForm");
}
