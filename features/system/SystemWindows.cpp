/*
 * Registers three maintenance window classes with the feature window registry, each under its own
 * class name as text.
 */
#include "features/system/SystemWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/system/AgentSupportedUpdateFilesForm.h"
#include "features/system/SMTPControlForm.h"
#include "features/system/SystemLogServerForm.h"

void RegisterSystemWindows() {
    RegisterFeatureWindowClass<TfrmAgentSupportedUpdateFiles>("TfrmAgentSupportedUpdateFiles");
    RegisterFeatureWindowClass<TSystemLogServerForm>("TSystemLogServerForm");
    RegisterFeatureWindowClass<TSMTPControlForm>("TSMTPControlForm");
}
