#pragma once
// Base of the game's data assets: authored objects that live outside scenes for the whole run, owned by
// the content registry and shared by non-owning pointers. Polymorphic so that listener lists can ask
// an asset at run time which interfaces it implements.

#include <string>

namespace engine {

class Asset {
  public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    std::string name;
};

}  // namespace engine
