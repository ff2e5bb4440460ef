#include "Modules.h"

namespace artgen {

void addHudArt(ArtCatalog&) {}

}  // namespace artgen
