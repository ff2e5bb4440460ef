#include "Modules.h"

namespace artgen {

void addPetArt(ArtCatalog&) {}

}  // namespace artgen
