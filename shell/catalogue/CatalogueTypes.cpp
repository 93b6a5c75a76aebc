// The catalogue's types are plain data; this unit keeps the library
// non-empty until the menu areas join it.
#include "shell/catalogue/CatalogueTypes.h"
