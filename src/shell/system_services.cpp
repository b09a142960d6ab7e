/*
 * Routes scene saving and loading through shell.services to SaveScene and LoadScene.
 */
#include "shell/system_services.h"

#include "system/scene_file.h"

namespace verox {

void FillSystemServices(Shell& shell) {
  shell.services.saveScene = SaveScene;
  shell.services.loadScene = LoadScene;
}

}  // namespace verox
