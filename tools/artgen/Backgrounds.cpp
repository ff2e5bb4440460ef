#include "Modules.h"

namespace artgen {

void addBackgroundArt(ArtCatalog&) {}

}  // namespace artgen
