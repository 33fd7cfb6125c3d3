#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a class without its namespaces ("game::IdleState" gives "IdleState"),
// for log lines and debug displays.
inline std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the namespaces, but not inside template arguments.
    const auto angle = name.find('<');
    const auto colons = name.rfind("::", angle);
    if (colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

} // namespace engine
