// The settings file brenvik_int.dat: lists, dimensions and direction kept between runs.
#include "dialog/brenvik.h"

namespace brenvik::dialog {

void Brenvik::Load_int() {}

bool Brenvik::Save_int() { return true; }

}  // namespace brenvik::dialog
