#include "standin/services/Service.h"

#include "standin/ErrorCode.h"
#include "standin/transport/Connection.h"

namespace standin {

void Service::receive(Connection& client, const QString& message, Veltor::MemoryStream& body) {
    if (m_backend.settings.keepsRecords)
        m_backend.messages.push_back(message.toStdString());

    if (message.endsWith(u"_hello"))
        answerHello(client, body);
    else if (!message.endsWith(u"_onClientActiveTick"))
        answer(client, message, body);
    else if (m_backend.script.answersHeartbeats)
        client.send("Client_onAppActiveTickCB");
}

void Service::answerHello(Connection& client, Veltor::MemoryStream& body) {
    body.readString(); // the client's version: any will do
    const QString scriptVersion = body.readString();
    const QByteArray key = body.readBlob();

    const Veltor::VeltorArgs& agreed = m_backend.settings.agreed;
    const QString definitions = m_backend.script.hasOtherDefinitions ? QString(agreed.serverEntitydefMD5.size(), u'0')
                                                                     : agreed.serverEntitydefMD5;
    client.send("Client_onHelloCB", QString(version), scriptVersion, agreed.serverProtocolMD5, definitions,
                static_cast<qint32>(m_role));
    // A client that cannot agree with the definitions never turns its own filter on.
    if (!key.isEmpty() && !m_backend.script.hasOtherDefinitions)
        client.startFilter(key);
}

Service::Admission Service::admit(Veltor::MemoryStream& body, quint16 scriptedRefusal) {
    Player* player = m_backend.world.findByAccount(body.readString());
    const QString password = body.readString();
    if (scriptedRefusal != errorCode::success)
        return {nullptr, scriptedRefusal};
    if (!player)
        return {nullptr, errorCode::accountNotFound};
    if (!player->hasPassword(password))
        return {nullptr, errorCode::wrongPassword};
    if (player->isBanned)
        return {nullptr, errorCode::accountBanned};
    return {player, errorCode::success};
}

} // namespace standin
