#pragma once
// Readable type names for error messages ("catnook::FindManager", not the compiler's mangled one).

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

// Works for incomplete types too (services are often only declared where they are injected).
template <class T>
std::string TypeName() {
    std::string name = DemangledName(typeid(T*));
    name.pop_back();  // the '*'
    return name;
}

}  // namespace engine
