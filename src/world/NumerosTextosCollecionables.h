#pragma once
// Labels for a level with t collectibles.

#include <string>
#include <vector>

namespace Juego1 {

struct NumerosTextosCollecionables {
    std::vector<std::string> numerosTextosCollecionables;  // entry g: label for g of t taken; t + 1 entries
};

}  // namespace Juego1
