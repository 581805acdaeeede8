// Moji_Check: a selected label read back into the dialog.
#include "dialog/brenvik.h"

namespace brenvik::dialog {

bool Brenvik::Moji_Check() { return false; }

}  // namespace brenvik::dialog
