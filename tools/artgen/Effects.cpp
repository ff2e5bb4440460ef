#include "Modules.h"

namespace artgen {

void addEffectsArt(ArtCatalog&) {}

}  // namespace artgen
