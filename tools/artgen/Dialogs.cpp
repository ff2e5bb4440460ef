#include "Modules.h"

namespace artgen {

void addDialogArt(ArtCatalog&) {}

}  // namespace artgen
