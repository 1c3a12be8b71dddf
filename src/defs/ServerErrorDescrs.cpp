/*
 * Expands the shared error list into constant rows at compile time and copies them into the static
 * map when an instance is constructed. The lookups are static and read that map, so before
 * construction or after Clear() every code counts as unknown.
 */
#include "defs/ServerErrorDescrs.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "defs/ServerErrors.h"

namespace Veltor {
namespace {

struct ErrorRow {
    quint16 id;
    const char* name;
    const char* descr;
};

// Row 6 becomes {6, "SERVER_ERR_PASSWORD", "密码不正确。"}, the # turning the bare name into text.
#define ERROR_ROW(code, name, descr) {code, #name, descr},
constexpr ErrorRow errorRows[] = {SERVER_ERRORS(ERROR_ROW)};
#undef ERROR_ROW

} // namespace

SCRIPT_CLASS(ServerErrorDescrs)

ServerErrorDescrs::ServerErrorDescrs() {
    if (!serverErrs.empty())
        throw base::Error(QStringLiteral("ServerErrorDescrs: the table is already filled"));
    for (const auto& [id, name, descr] : errorRows)
        serverErrs[id] = {.name = name, .descr = descr, .id = id};
}

void ServerErrorDescrs::Clear() {
    PATCHABLE_STATIC();
    // An empty map also lets the constructor run again without throwing.
    serverErrs.clear();
}

QString ServerErrorDescrs::serverErrStr(quint16 id) {
    PATCHABLE_STATIC_R(QString, id);
    const auto found = serverErrs.find(id);
    return found == serverErrs.end() ? QString() : base::format("{0}[{1}]", found->second.name, found->second.descr);
}

ServerErr ServerErrorDescrs::serverErr(quint16 id) {
    PATCHABLE_STATIC_R(ServerErr, id);
    const auto found = serverErrs.find(id);
    return found == serverErrs.end() ? ServerErr() : found->second;
}

} // namespace Veltor

#include "moc_ServerErrorDescrs.cpp"
