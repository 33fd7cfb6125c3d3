#include "core/utilities/ExceptionText.h"

#include <stdexcept>

namespace vexium {

std::string ExceptionText(const std::exception_ptr& fault) {
    if (!fault) {
        return "no exception";
    }
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

} // namespace vexium
