/*
 * Connects the shell's icon services to the functions doing the work; the lambda fixes
 * LoadUserSettings' second argument as false.
 */
#include "settings/icon_services.h"

#include "settings/create_icon.h"
#include "settings/user_settings.h"

namespace verox {

void FillIconServices(Shell& shell) {
  Services& services = shell.services;
  services.saveIcon = SaveIcon;
  services.deleteIcon = DeleteIcon;
  services.createIcon = CreateIcon;
  services.reloadIcons = [](Shell& s) { LoadUserSettings(s, false); };
}

}  // namespace verox
