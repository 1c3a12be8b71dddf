#pragma once

#include <QVariant>

#include <string>

namespace standin {

/// One call of the client on its player.
struct Request {
    QString name;
    QVariantList arguments;
};

/// A request as one text, with lists in brackets, records in braces and texts in quotes:
/// `setchuzhan([7, 0, 39], {33, 0})`, `getfulima("666")`.
std::string describe(const Request& request);

} // namespace standin
