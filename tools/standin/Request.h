#pragma once

#include "defs/ServerSide.h"

#include <string>

namespace standin {

using Request = Veltor::serverSide::Request;

/// A request as one text, with lists in brackets, records in braces and texts in quotes:
/// `setchuzhan([7, 0, 39], {33, 0})`, `getfulima("666")`.
std::string describe(const Request& request);

} // namespace standin
