/*
 * Keeps codes, names and descriptions in one list, so that the enumeration below and the lookup
 * table in ServerErrorDescrs.cpp cannot drift apart. The list does nothing by itself: a user
 * passes in a macro of three parameters, which is applied to each row in turn. That macro supplies
 * its own separators, because the rows have none between them. Each row but the last ends in a
 * backslash that continues the definition, so a row appended at the end needs one added to the row
 * before it. The codes run from 0 to 37 without gaps, and each is written out.
 */
#pragma once

#include <QtGlobal>

/// The error codes of the servers, with their symbolic names and their descriptions.
///
/// X(code, name, description)
// clang-format off
#define SERVER_ERRORS(X)                                                                                               \
    X(0, SUCCESS, "成功。")                                                                                            \
    X(1, SERVER_ERR_SRV_NO_READY, "服务器没有准备好。")                                                                \
    X(2, SERVER_ERR_SRV_OVERLOAD, "服务器负载过重。")                                                                  \
    X(3, SERVER_ERR_ILLEGAL_LOGIN, "非法登录。")                                                                       \
    X(4, SERVER_ERR_NAME_PASSWORD, "用户名或者密码不正确。")                                                           \
    X(5, SERVER_ERR_NAME, "用户名不正确。")                                                                            \
    X(6, SERVER_ERR_PASSWORD, "密码不正确。")                                                                          \
    X(7, SERVER_ERR_ACCOUNT_CREATE_FAILED, "创建账号失败。")                                                           \
    X(8, SERVER_ERR_BUSY, "操作过于繁忙(例如：在服务器前一次请求未执行完毕的情况下连续N次创建账号)。")                 \
    X(9, SERVER_ERR_ACCOUNT_LOGIN_ANOTHER, "当前账号在另一处登录了。")                                                 \
    X(10, SERVER_ERR_ACCOUNT_IS_ONLINE, "账号已登陆。")                                                                \
    X(11, SERVER_ERR_PROXY_DESTROYED, "与客户端关联的proxy在服务器上已经销毁。")                                       \
    X(12, SERVER_ERR_ENTITYDEFS_NOT_MATCH, "EntityDefs不匹配。")                                                       \
    X(13, SERVER_ERR_SERVER_IN_SHUTTINGDOWN, "服务器正在关闭中。")                                                     \
    X(14, SERVER_ERR_NAME_MAIL, "Email地址错误。")                                                                     \
    X(15, SERVER_ERR_ACCOUNT_LOCK, "账号被冻结。")                                                                     \
    X(16, SERVER_ERR_ACCOUNT_DEADLINE, "账号已过期。")                                                                 \
    X(17, SERVER_ERR_ACCOUNT_NOT_ACTIVATED, "账号未激活。")                                                            \
    X(18, SERVER_ERR_VERSION_NOT_MATCH, "与服务端的版本不匹配。")                                                      \
    X(19, SERVER_ERR_OP_FAILED, "操作失败。")                                                                          \
    X(20, SERVER_ERR_SRV_STARTING, "服务器正在启动中。")                                                               \
    X(21, SERVER_ERR_ACCOUNT_REGISTER_NOT_AVAILABLE, "未开放账号注册功能。")                                           \
    X(22, SERVER_ERR_CANNOT_USE_MAIL, "不能使用email地址。")                                                           \
    X(23, SERVER_ERR_NOT_FOUND_ACCOUNT, "找不到此账号。")                                                              \
    X(24, SERVER_ERR_DB, "数据库错误(请检查数据库日志和DB)。")                                                         \
    X(25, SERVER_ERR_USER1, "用户自定义错误码1。")                                                                     \
    X(26, SERVER_ERR_USER2, "用户自定义错误码2。")                                                                     \
    X(27, SERVER_ERR_USER3, "用户自定义错误码3。")                                                                     \
    X(28, SERVER_ERR_USER4, "用户自定义错误码4。")                                                                     \
    X(29, SERVER_ERR_USER5, "用户自定义错误码5。")                                                                     \
    X(30, SERVER_ERR_USER6, "用户自定义错误码6。")                                                                     \
    X(31, SERVER_ERR_USER7, "用户自定义错误码7。")                                                                     \
    X(32, SERVER_ERR_USER8, "用户自定义错误码8。")                                                                     \
    X(33, SERVER_ERR_USER9, "用户自定义错误码9。")                                                                     \
    X(34, SERVER_ERR_USER10, "用户自定义错误码10。")                                                                   \
    X(35, SERVER_ERR_LOCAL_PROCESSING, "本地处理，通常为某件事情不由第三方处理而是由VLT服务器处理。")                  \
    X(36, SERVER_ERR_ACCOUNT_RESET_PASSWORD_NOT_AVAILABLE, "未开放账号重置密码功能。")                                 \
    X(37, SERVER_ERR_ACCOUNT_LOGIN_ANOTHER_SERVER, "当前账号在其他服务器登陆了。")
// clang-format on

namespace Veltor::serverError {

/// The codes by their names: `serverError::SERVER_ERR_PASSWORD`.
enum Code : quint16 {
// Keeps the name and the code and drops the description: row 6 becomes SERVER_ERR_PASSWORD = 6,
// with a comma that an enumeration also allows after its last entry. A repeated name fails to
// compile here, but a repeated code does not, since two enumerators may share a value; in the
// lookup table the later of two such rows would replace the earlier one. The fixed underlying type
// rejects a code above 65535, which the quint16 keys of that table could not hold either.
#define NAME_CODE(code, name, descr) name = code,
    // The rows are expanded at this point, not where the list is defined, so NAME_CODE must exist
    // here and can be dropped straight after. Since every value comes from its row and not from
    // its position, moving a row changes no code.
    SERVER_ERRORS(NAME_CODE)
#undef NAME_CODE
};

} // namespace Veltor::serverError
