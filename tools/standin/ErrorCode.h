#pragma once

#include "defs/ServerErrors.h"

/// The codes of the server's error table that the stand-in gives by itself, by what they mean to it.
namespace standin::errorCode {

inline constexpr quint16 success = Veltor::serverError::SUCCESS;
inline constexpr quint16 illegalLogin = Veltor::serverError::SERVER_ERR_ILLEGAL_LOGIN;
inline constexpr quint16 wrongPassword = Veltor::serverError::SERVER_ERR_PASSWORD;
inline constexpr quint16 accountCreationFailed = Veltor::serverError::SERVER_ERR_ACCOUNT_CREATE_FAILED;
inline constexpr quint16 loggedInElsewhere = Veltor::serverError::SERVER_ERR_ACCOUNT_LOGIN_ANOTHER;
inline constexpr quint16 accountBanned = Veltor::serverError::SERVER_ERR_ACCOUNT_LOCK;
inline constexpr quint16 accountNotFound = Veltor::serverError::SERVER_ERR_NOT_FOUND_ACCOUNT;

} // namespace standin::errorCode
