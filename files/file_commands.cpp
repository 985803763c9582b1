// Placeholders until the experiment files land.
#include "app/services.h"

void OnNewExperimentMenu() {}
void OnOpenExperimentMenu() {}
void OpenExperimentFile() {}
int SaveExperimentAs() { return 0; }
void SaveSimulationPicture() {}
