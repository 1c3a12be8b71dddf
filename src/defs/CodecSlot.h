#pragma once

#include "base/Patch.h"

#include <string>

namespace Veltor {

/// The patch slot of a method of a codec template, under the name of the alias: "Veltor::DATATYPE_bd::addToStreamEx".
struct CodecSlot {
    CodecSlot(const char* typeName, const char* method)
        : name(std::string("Veltor::DATATYPE_") + typeName + "::" + method), slot(name.c_str()) {}

    const std::string name;
    base::patch::Slot slot;
};

} // namespace Veltor
