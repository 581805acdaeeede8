// The order of pipe types in the tally: the pipe-type list as the label dialog loads it.
#pragma once

#include <string>
#include <vector>

namespace brenvik::tally {

// The pipe-type list that the label dialog shows after loading brenvik_int.dat of the working
// folder: the standard list, its first positions replaced by the saved entries (narrowed), a
// longer saved list going on at its end. The standard list when there is no usable file.
std::vector<std::u16string> SavedPipeTypeOrder();

}  // namespace brenvik::tally
