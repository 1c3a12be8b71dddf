/*
 * Defines the protocol table and, for messages to the client, the code that turns a body into a
 * call. `decoded` reads typed arguments and passes them to the application, `composed` hands over
 * the stream or has no handler, and `sent` only describes a message. `Messages::init` indexes the
 * rows; the reader then finds a row by its id, and `Message::handleMessage` runs the handler. The
 * prefix of a name decides which map the row enters.
 */
#include "net/app/VeltorApp.h"
#include "net/messages/Messages.h"
#include "net/stream/MemoryStream.h"

namespace Veltor {
namespace {

/// The type id and the stream read of an argument type.
template <class T>
struct Wire {
    // Must agree with the ids in `BASIC_TYPES`.
    quint8 id;
    T (MemoryStream::*read)();
};

// Picks the entry by type at compile time: `wire<qint32>.id` is 8 and its `read` is `readInt32`. A
// type that is missing here, or listed twice, does not compile, so a row with a new argument type
// needs an entry first.
template <class T>
constexpr Wire<T> wire = std::get<Wire<T>>(std::tuple{
    Wire<QString>{1, &MemoryStream::readString},
    Wire<quint16>{3, &MemoryStream::readUint16},
    Wire<quint32>{4, &MemoryStream::readUint32},
    Wire<quint64>{5, &MemoryStream::readUint64},
    Wire<qint8>{6, &MemoryStream::readInt8},
    Wire<qint16>{7, &MemoryStream::readInt16},
    Wire<qint32>{8, &MemoryStream::readInt32},
    Wire<float>{13, &MemoryStream::readFloat},
});

constexpr qint16 variable = Message::variableLength;

/// A client message whose arguments are read here. `Call` passes them on to the client application.
template <class... Args, class Call>
Message decoded(quint16 id, const char* name, qint16 length, Call) {
    // Having no captures, it converts to the plain function pointer that `Handler` is; what it
    // needs comes from the template parameters. `body` goes unused when `Args` is empty, as in row
    // 72.
    const Message::Handler handler = []([[maybe_unused]] MemoryStream& body) {
        // `Call` has no captures either, so an instance can be made from its type alone. For
        // `<qint32, qint8>` this runs `readInt32`, then `readInt8`, and passes both values on.
        std::apply(Call(), std::tuple<Args...>{(body.*wire<Args>.read)()...}); // braces fix the order of the reads
    };
    // The type ids come from the same `Args` as the reads, so the two cannot differ. `length` is
    // given by hand and must equal the sizes together: 4 + 1 = 5 for qint32 and qint8. With a
    // string it is `variable`.
    return {id, name, length, Message::listedArguments, {wire<Args>.id...}, handler};
}

/// A message to a server, with its declared arguments.
template <class... Args>
Message sent(quint16 id, const char* name, qint16 length) {
    // The handler stays null. A fixed length follows from the arguments here too: quint64 and
    // qint32 make 12.
    return {id, name, length, Message::listedArguments, {wire<Args>.id...}};
}

/// A message whose body is composed, or decoded, by code of its own.
Message composed(quint16 id, const char* name, Message::Handler handler = nullptr) {
    // The length is variable for each such row, so a length field precedes the body on the wire.
    return {id, name, variable, Message::customArguments, {}, handler};
}

// Looked up for each message and not when the table is built, so the rows can exist before the
// application does. It must exist once messages are dispatched.
VeltorApp& client() {
    return *VeltorApp::getSingleton();
}

// The name serves twice, as the row's text and as the method to call. `DECODED(524,
// Client_onControlEntity, 5, qint32, qint8)` becomes `decoded<qint32, qint8>(524,
// "Client_onControlEntity", 5, ...)`, whose lambda calls that method with the two values. Without
// types, the method is called with no arguments.
#define DECODED(id, name, length, ...)                                                                                 \
    decoded<__VA_ARGS__>(id, #name, length, [](const auto&... arguments) { client().name(arguments...); })
// The method gets the body unread and has to read the fields itself, in wire order.
#define PASSED_ON(id, name) composed(id, #name, [](MemoryStream& body) { client().name(body); })

// Ids need to be unique per recipient only: 8 is one message to the client and another to the
// Loginapp. Names must be unique in the whole table, since they are the keys of
// `Messages::messages` and a later duplicate would replace the earlier row. The maps keep pointers
// to these elements.
const Message rows[] = {
    DECODED(8, Client_onReloginBaseappFailed, 2, quint16),
    PASSED_ON(9, Client_onEntityLeaveWorldOptimized),
    PASSED_ON(10, Client_onRemoteMethodCallOptimized),
    PASSED_ON(11, Client_onUpdatePropertysOptimized),
    PASSED_ON(12, Client_onSetEntityPosAndDir),
    DECODED(13, Client_onUpdateBasePos, 12, float, float, float),
    PASSED_ON(14, Client_onUpdateBaseDir),
    DECODED(15, Client_onUpdateBasePosXZ, 8, float, float),
    PASSED_ON(16, Client_onUpdateData),
    PASSED_ON(17, Client_onUpdateData_ypr),
    PASSED_ON(18, Client_onUpdateData_yp),
    PASSED_ON(19, Client_onUpdateData_yr),
    PASSED_ON(20, Client_onUpdateData_pr),
    PASSED_ON(21, Client_onUpdateData_y),
    PASSED_ON(22, Client_onUpdateData_p),
    PASSED_ON(23, Client_onUpdateData_r),
    PASSED_ON(24, Client_onUpdateData_xz),
    PASSED_ON(25, Client_onUpdateData_xz_ypr),
    PASSED_ON(26, Client_onUpdateData_xz_yp),
    PASSED_ON(27, Client_onUpdateData_xz_yr),
    PASSED_ON(28, Client_onUpdateData_xz_pr),
    PASSED_ON(29, Client_onUpdateData_xz_y),
    PASSED_ON(30, Client_onUpdateData_xz_p),
    PASSED_ON(31, Client_onUpdateData_xz_r),
    PASSED_ON(32, Client_onUpdateData_xyz),
    PASSED_ON(33, Client_onUpdateData_xyz_ypr),
    PASSED_ON(34, Client_onUpdateData_xyz_yp),
    PASSED_ON(35, Client_onUpdateData_xyz_yr),
    PASSED_ON(36, Client_onUpdateData_xyz_pr),
    PASSED_ON(37, Client_onUpdateData_xyz_y),
    PASSED_ON(38, Client_onUpdateData_xyz_p),
    PASSED_ON(39, Client_onUpdateData_xyz_r),
    PASSED_ON(40, Client_onUpdateData_ypr_optimized),
    PASSED_ON(41, Client_onUpdateData_yp_optimized),
    PASSED_ON(42, Client_onUpdateData_yr_optimized),
    PASSED_ON(43, Client_onUpdateData_pr_optimized),
    PASSED_ON(44, Client_onUpdateData_y_optimized),
    PASSED_ON(45, Client_onUpdateData_p_optimized),
    PASSED_ON(46, Client_onUpdateData_r_optimized),
    PASSED_ON(47, Client_onUpdateData_xz_optimized),
    PASSED_ON(48, Client_onUpdateData_xz_ypr_optimized),
    PASSED_ON(49, Client_onUpdateData_xz_yp_optimized),
    PASSED_ON(50, Client_onUpdateData_xz_yr_optimized),
    PASSED_ON(51, Client_onUpdateData_xz_pr_optimized),
    PASSED_ON(52, Client_onUpdateData_xz_y_optimized),
    PASSED_ON(53, Client_onUpdateData_xz_p_optimized),
    PASSED_ON(54, Client_onUpdateData_xz_r_optimized),
    PASSED_ON(55, Client_onUpdateData_xyz_optimized),
    PASSED_ON(56, Client_onUpdateData_xyz_ypr_optimized),
    PASSED_ON(57, Client_onUpdateData_xyz_yp_optimized),
    PASSED_ON(58, Client_onUpdateData_xyz_yr_optimized),
    PASSED_ON(59, Client_onUpdateData_xyz_pr_optimized),
    PASSED_ON(60, Client_onUpdateData_xyz_y_optimized),
    PASSED_ON(61, Client_onUpdateData_xyz_p_optimized),
    PASSED_ON(62, Client_onUpdateData_xyz_r_optimized),
    PASSED_ON(63, Client_onImportServerErrorsDescr),
    PASSED_ON(64, Client_onImportClientSDK),
    PASSED_ON(65, Client_initSpaceData),
    DECODED(66, Client_setSpaceData, variable, quint32, QString, QString),
    DECODED(67, Client_delSpaceData, variable, quint32, QString),
    DECODED(68, Client_onReqAccountResetPasswordCB, 2, quint16),
    DECODED(69, Client_onReqAccountBindEmailCB, 2, quint16),
    DECODED(70, Client_onReqAccountNewPasswordCB, 2, quint16),
    PASSED_ON(71, Client_onReloginBaseappSuccessfully),
    DECODED(72, Client_onAppActiveTickCB, 0),
    PASSED_ON(501, Client_onCreateAccountResult),
    PASSED_ON(502, Client_onLoginSuccessfully),
    PASSED_ON(503, Client_onLoginFailed),
    DECODED(504, Client_onCreatedProxies, variable, quint64, qint32, QString),
    DECODED(505, Client_onLoginBaseappFailed, 2, quint16),
    PASSED_ON(506, Client_onRemoteMethodCall),
    PASSED_ON(507, Client_onEntityEnterWorld),
    DECODED(508, Client_onEntityLeaveWorld, 4, qint32),
    PASSED_ON(509, Client_onEntityEnterSpace),
    DECODED(510, Client_onEntityLeaveSpace, 4, qint32),
    PASSED_ON(511, Client_onUpdatePropertys),
    DECODED(512, Client_onEntityDestroyed, 4, qint32),
    DECODED(514, Client_onStreamDataStarted, variable, qint16, quint32, QString),
    PASSED_ON(515, Client_onStreamDataRecv),
    DECODED(516, Client_onStreamDataCompleted, 2, qint16),
    DECODED(517, Client_onKicked, 2, quint16),
    PASSED_ON(518, Client_onImportClientMessages),
    PASSED_ON(519, Client_onImportClientEntityDef),
    PASSED_ON(521, Client_onHelloCB),
    PASSED_ON(522, Client_onScriptVersionNotMatch),
    PASSED_ON(523, Client_onVersionNotMatch),
    DECODED(524, Client_onControlEntity, 5, qint32, qint8),

    sent(2, "Loginapp_reqCreateAccount", variable),
    sent(3, "Loginapp_login", variable),
    sent(4, "Loginapp_hello", variable),
    sent(5, "Loginapp_importClientMessages", 0),
    sent(6, "Loginapp_reqCreateMailAccount", variable),
    sent(7, "Loginapp_importClientSDK", variable),
    sent(8, "Loginapp_importServerErrorsDescr", 0),
    sent(11, "Loginapp_onClientActiveTick", 0),
    sent<QString>(12, "Loginapp_reqAccountResetPassword", variable),

    sent<quint64, qint32>(24, "Baseapp_logoutBaseapp", 12),
    composed(27, "Baseapp_onUpdateDataFromClient"),
    composed(28, "Baseapp_onUpdateDataFromClientForControlledEntity"),
    sent<qint32, QString, QString>(50, "Baseapp_reqAccountBindEmail", variable),
    sent<qint32, QString, QString>(53, "Baseapp_reqAccountNewPassword", variable),
    composed(57, "Entity_forwardEntityMessageToCellappFromClient"),
    composed(200, "Baseapp_hello"),
    sent<QString, QString>(202, "Baseapp_loginBaseapp", variable),
    sent<QString, QString, quint64, qint32>(204, "Baseapp_reloginBaseapp", variable),
    composed(205, "Baseapp_onRemoteCallCellMethodFromClient"),
    sent(206, "Baseapp_onClientActiveTick", 0),
    sent(207, "Baseapp_importClientMessages", 0),
    sent(208, "Baseapp_importClientEntityDef", 0),
    composed(302, "Entity_onRemoteMethodCall"),
};

} // namespace

std::span<const Message> Messages::table() {
    // The span takes its size from the array, so adding a row needs no count changed.
    return rows;
}

} // namespace Veltor
