// Placeholders until the schematic builder lands.
#include "app/services.h"

int GenerateSchematic() { return 1; }
void LoadSchematicWindow() {}
void RestoreSchematicWindow() {}
