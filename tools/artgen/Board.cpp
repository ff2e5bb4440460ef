#include "Modules.h"

namespace artgen {

void addBoardArt(ArtCatalog&) {}

}  // namespace artgen
