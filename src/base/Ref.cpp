/*
 * Reports an empty reference by class name. The type passed in is a pointer, so "HX::Bag*" reads
 * "there is no HX::Bag"; the mangled name serves if demangling fails.
 */
#include "base/Ref.h"

#include "base/Error.h"
#include "base/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base {

void throwEmptyRef(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw Error(format("there is no {0}", QString(name ? name.get() : type.name()).remove(u'*')));
}

} // namespace base
