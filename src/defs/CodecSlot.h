#pragma once

#include "base/Patch.h"

#include <string>

namespace Veltor {

/// The patch slot of a method of a codec template, under the name of the alias: "Veltor::DATATYPE_bd::addToStreamEx".
struct CodecSlot {
    CodecSlot(const char* typeName, const char* method)
        : name(std::string("Veltor::DATATYPE_") + typeName + "::" + method), slot(name.c_str()) {}
    /// That of a list inside a record, which has no codec of its own:
    /// "Veltor::DATATYPE_bd::DATATYPE__bd_jdskills_ArrayType_ChildArray::createFromStreamEx".
    CodecSlot(const char* recordName, const char* field, const char* method)
        : CodecSlot(
              (std::string(recordName) + "::DATATYPE__" + recordName + "_" + field + "_ArrayType_ChildArray").c_str(),
              method) {}

    const std::string name;
    base::patch::Slot slot;
};

} // namespace Veltor
