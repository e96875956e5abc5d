// Where the C library has no call for it, freed memory stays with the heap that freed it.
#include "memoir/FreedMemory.h"

void returnFreedMemory() {}
