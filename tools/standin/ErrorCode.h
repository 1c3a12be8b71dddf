#pragma once

#include <QtGlobal>

/// The codes of the server's error table that the stand-in gives by itself.
namespace standin::errorCode {

inline constexpr quint16 success = 0;
inline constexpr quint16 illegalLogin = 3;
inline constexpr quint16 wrongPassword = 6;
inline constexpr quint16 accountCreationFailed = 7;
inline constexpr quint16 loggedInElsewhere = 9;
inline constexpr quint16 accountBanned = 15;
inline constexpr quint16 accountNotFound = 23;

} // namespace standin::errorCode
