#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Veltor {

class DATATYPE_BASE;

/// The definition of one remote method: a request to the server, or a call from it.
struct Method {
    static constexpr qint16 noAlias = -1;

    QString name;
    quint16 methodUtype = 0;
    qint16 aliasID = noAlias;
    /// The codec of each argument, in order.
    std::vector<std::shared_ptr<DATATYPE_BASE>> args;
};

} // namespace Veltor
