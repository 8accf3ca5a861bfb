#pragma once
// A JSON object read as its members in the order they appear in the text.

#include <string>
#include <utility>
#include <vector>

namespace vantorell {

template <class V>
using KeyedList = std::vector<std::pair<std::string, V>>;

}  // namespace vantorell
