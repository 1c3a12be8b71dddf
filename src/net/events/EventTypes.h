/*
 * Gives event names one spelling that code can share between the place that fires an event and the
 * place that listens. EventChannel compares whole names, so a misspelt literal would raise no
 * error; the event would just find no listeners, whereas a misspelt constant does not compile.
 */
#pragma once

/// What the network client tells the screens.
namespace Veltor::EventOutTypes {
// Each array here holds its own identifier as text. Changing the text alone cuts off any listener
// that still registers with the old literal.
inline constexpr char onKicked[] = "onKicked";
inline constexpr char onDisconnected[] = "onDisconnected";
inline constexpr char onConnectionState[] = "onConnectionState";
inline constexpr char onCreateAccountResult[] = "onCreateAccountResult";
inline constexpr char onVersionNotMatch[] = "onVersionNotMatch";
inline constexpr char onScriptVersionNotMatch[] = "onScriptVersionNotMatch";
// Names that share a beginning are still separate events: a listener for this one does not hear
// `onLoginBaseappFailed`.
inline constexpr char onLoginFailed[] = "onLoginFailed";
inline constexpr char onLoginBaseapp[] = "onLoginBaseapp";
inline constexpr char onLoginBaseappFailed[] = "onLoginBaseappFailed";
inline constexpr char onReloginBaseapp[] = "onReloginBaseapp";
inline constexpr char onReloginBaseappSuccessfully[] = "onReloginBaseappSuccessfully";
inline constexpr char onReloginBaseappFailed[] = "onReloginBaseappFailed";
inline constexpr char onEnterWorld[] = "onEnterWorld";
inline constexpr char onLeaveWorld[] = "onLeaveWorld";
inline constexpr char onEnterSpace[] = "onEnterSpace";
inline constexpr char onLeaveSpace[] = "onLeaveSpace";
inline constexpr char set_position[] = "set_position";
inline constexpr char set_direction[] = "set_direction";
inline constexpr char updatePosition[] = "updatePosition";
inline constexpr char addSpaceGeometryMapping[] = "addSpaceGeometryMapping";
inline constexpr char onSetSpaceData[] = "onSetSpaceData";
inline constexpr char onDelSpaceData[] = "onDelSpaceData";
inline constexpr char onControlled[] = "onControlled";
inline constexpr char onLoseControlledEntity[] = "onLoseControlledEntity";
inline constexpr char onStreamDataStarted[] = "onStreamDataStarted";
inline constexpr char onStreamDataRecv[] = "onStreamDataRecv";
inline constexpr char onStreamDataCompleted[] = "onStreamDataCompleted";
} // namespace Veltor::EventOutTypes

/// What any thread may ask of the client application.
namespace Veltor::EventInTypes {
// When fired with `Event::fireIn`, a request reaches only handlers registered by then, and waits
// for `processInEvents`.
inline constexpr char createAccount[] = "createAccount";
inline constexpr char login[] = "login";
inline constexpr char logout[] = "logout";
inline constexpr char reloginBaseapp[] = "reloginBaseapp";
inline constexpr char resetPassword[] = "resetPassword";
inline constexpr char newPassword[] = "newPassword";
inline constexpr char bindAccountEmail[] = "bindAccountEmail";
} // namespace Veltor::EventInTypes
