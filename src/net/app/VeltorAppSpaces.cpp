/*
 * Keeps the key/value data of the player's current space and passes the server's space messages on
 * as out-events. An init message empties the old state, reads the new space id and feeds each pair
 * through the same setter that a single update uses, so the geometry key takes effect either way.
 * The streamed-data handlers decode what they need and fire an event.
 */
#include "net/app/VeltorApp.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/events/Event.h"
#include "net/events/EventTypes.h"

namespace Veltor {

using base::format;

namespace {

/// The key of the space data that names the space's geometry.
constexpr char geometryKey[] = "_mapping";

} // namespace

// The space that the player is in.

void VeltorApp::clearSpace(bool isall) {
    PATCHABLE(isall);
    _entityIDAliasIDList.clear();
    _spacedatas.clear();
    clearEntities(isall);
    isLoadedGeometry = false;
    spaceID = 0;
}

void VeltorApp::Client_initSpaceData(MemoryStream& stream) {
    PATCHABLE(stream);
    // If `m_resetCount` moves while `clearSpace` or the handling of a pair runs, the rest of the
    // message is dropped: no id is taken over, and no further pair goes into the cleared state.
    const int resetsBefore = m_resetCount;
    clearSpace(false);
    if (m_resetCount == resetsBefore)
        spaceID = stream.readUint32();
    // No count precedes the pairs; they run to the end of the stream, so nothing else may follow
    // them in the message.
    while (m_resetCount == resetsBefore && stream.length() > 0) {
        const QString key = stream.readString();
        const QString value = stream.readString();
        Client_setSpaceData(spaceID, key, value);
    }
    Dbg::DEBUG_MSG(format("Veltor::Client_initSpaceData: spaceID({0}), size({1})!", spaceID, _spacedatas.size()));
}

void VeltorApp::Client_setSpaceData(quint32 spaceID, const QString& key, const QString& value) {
    PATCHABLE(spaceID, key, value);
    Dbg::DEBUG_MSG(format("Veltor::Client_setSpaceData: spaceID({0}), key({1}), value({2})!", spaceID, key, value));
    // Stored before the events go out, so a listener that runs at once already reads the new
    // value. A repeated key overwrites.
    _spacedatas[key] = value;
    if (key == geometryKey)
        addSpaceGeometryMapping(spaceID, value);
    Event::fireOut(EventOutTypes::onSetSpaceData, spaceID, key, value);
}

void VeltorApp::Client_delSpaceData(quint32 spaceID, const QString& key) {
    PATCHABLE(spaceID, key);
    Dbg::DEBUG_MSG(format("Veltor::Client_delSpaceData: spaceID({0}), key({1})", spaceID, key));
    _spacedatas.erase(key);
    Event::fireOut(EventOutTypes::onDelSpaceData, spaceID, key);
}

QString VeltorApp::getSpaceData(const QString& key) const {
    PATCHABLE_R(QString, key);
    // A missing key gives a null string, which compares equal to a stored empty value.
    const auto found = _spacedatas.find(key);
    return found == _spacedatas.end() ? QString() : found->second;
}

void VeltorApp::addSpaceGeometryMapping(quint32 uspaceID, const QString& respath) {
    PATCHABLE(uspaceID, respath);
    Dbg::DEBUG_MSG(format("Veltor::addSpaceGeometryMapping: spaceID({0}), respath({1})!", uspaceID, respath));
    // The id comes from the argument, so a direct call also changes the current space.
    spaceID = uspaceID;
    isLoadedGeometry = true;
    spaceResPath = respath;
    Event::fireOut(EventOutTypes::addSpaceGeometryMapping, spaceResPath);
}

// Streamed data, of which the client keeps nothing.

void VeltorApp::Client_onStreamDataStarted(qint16 id, quint32 datasize, const QString& descr) {
    PATCHABLE(id, datasize, descr);
    Event::fireOut(EventOutTypes::onStreamDataStarted, id, datasize, descr);
}

void VeltorApp::Client_onStreamDataRecv(MemoryStream& stream) {
    PATCHABLE(stream);
    const qint16 id = stream.readInt16();
    Event::fireOut(EventOutTypes::onStreamDataRecv, id, stream.readBlob());
}

void VeltorApp::Client_onStreamDataCompleted(qint16 id) {
    PATCHABLE(id);
    Event::fireOut(EventOutTypes::onStreamDataCompleted, id);
}

} // namespace Veltor
