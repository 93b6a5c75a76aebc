/*
 * Builds the configuration window of one menu line, gives it its help place and shows it modally;
 * a line without config does nothing.
 */
#include "shell/ConfigWindowCommand.h"

#include "VnNML/core/VnModuleTexts.h"
#include "configwin/ConfigForm.h"
#include "configwin/ConfigWindowBuilder.h"
#include "shell/help/ManualPlaces.h"

void OpenConfigWindow(const MenuLine &line, const std::string &title, TForm &) {
    if (!line.config)
        return;
    std::unique_ptr<TConfigForm> form = BuildConfigWindow(line, title, deviceAddressText);
    SetHelpPlace(*form, PlaceOfCommand(line));
    form->ShowModal();
}
