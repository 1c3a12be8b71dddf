#include "net/app/AppFixture.h"

#include "base/Error.h"
#include "base/Text.h"
#include "net/events/Event.h"
#include "net/messages/Messages.h"
#include "net/transport/NetworkInterfaceTCP.h"

#include <QtEndian>

namespace test {

using namespace Veltor;

namespace {

class RecordingInterface : public NetworkInterfaceTCP {
public:
    explicit RecordingInterface(QByteArray& sent) : m_sent(sent) { connected = true; }

    bool valid() const override { return connected; }
    void flush() override {}
    bool send(MemoryStream& stream) override {
        m_sent += stream.getbuffer();
        return true;
    }

private:
    QByteArray& m_sent;
};

QByteArray littleEndian(quint16 value) {
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QString describe(const QVariant& argument) {
    if (const auto object = base::objectIn(argument))
        return base::format("#{0}", (*object)->property("id").toInt());
    return argument.typeId() == QMetaType::QByteArray ? argument.toByteArray().toHex() : argument.toString();
}

} // namespace

AppFixture::AppFixture() {
    restart({});
}

AppFixture::~AppFixture() {
    Event::clear();
    app.reset();
}

void AppFixture::restart(const VeltorArgs& args) {
    app.reset();
    m_sent.clear();
    app = VeltorApp::create(args);
    if (!args.isMultiThreads)
        connect();
}

void AppFixture::connect() {
    app->_networkInterface = std::make_shared<RecordingInterface>(m_sent);
    app->currserver = "baseapp";
}

void AppFixture::push(quint16 id, const QByteArray& body) {
    const bool hasLength = Messages::clientMessages.at(id)->msglen == Message::variableLength;
    const QByteArray message = littleEndian(id) + (hasLength ? littleEndian(body.size()) : QByteArray()) + body;
    MessageReaderTCP().process(message, 0, message.size());
}

void AppFixture::createPlayer() {
    push(504, hex("8877665544332211 07000000") + string("Account"));
}

void AppFixture::createPlayerInWorld() {
    createPlayer();
    push(507, "07000000 01");
}

void AppFixture::createOther(quint8 id) {
    const QByteArray eid = littleEndian(id) + hex("0000");
    push(511, eid);
    push(507, eid + hex("01"));
}

Entity& AppFixture::entity(qint32 id) const {
    return *app->entities.at(id);
}

void AppFixture::listen(const QString& eventname, std::function<void(const QVariantList&)> handler) {
    const auto call = [handler](const QVariantList& arguments) {
        handler(arguments);
        return QVariant();
    };
    Event::registerOut(eventname, base::Callable{call, m_listeners.emplace_back(std::make_unique<QObject>()).get()});
}

void AppFixture::on(const QString& eventname, std::function<void()> reaction) {
    listen(eventname, [reaction](const QVariantList&) { reaction(); });
}

void AppFixture::listenTo(const QStringList& eventnames) {
    for (const QString& name : eventnames) {
        listen(name, [this, name](const QVariantList& arguments) {
            QStringList texts;
            std::ranges::transform(arguments, std::back_inserter(texts), describe);
            m_heard += base::format("{0}({1})", name, texts.join(", "));
        });
    }
}

QString AppFixture::heard() {
    return std::exchange(m_heard, {}).join(' ');
}

QByteArray AppFixture::sent() {
    return std::exchange(m_sent, {});
}

} // namespace test
