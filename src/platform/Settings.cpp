#include "platform/Settings.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/DataFolder.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform::settings {
namespace {

using Values = QHash<QString, QString>;

const QString section = "settings/";

/// QSettings gives "/" and "\" a meaning, and our keys hold object paths.
QString toFileKey(const QString& key) {
    return section + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

QString fromFileKey(const QString& fileKey) {
    return QUrl::fromPercentEncoding(fileKey.mid(section.size()).toLatin1());
}

/// QSettings takes a byte-order mark for part of the file's encoding, and a cached announcement may start with one.
QString toFileValue(QString value) {
    return value.replace(u'%', "%25").replace(QChar::ByteOrderMark, "%BOM");
}

QString fromFileValue(QString fileValue) {
    return fileValue.replace("%BOM", QChar(QChar::ByteOrderMark)).replace("%25", "%");
}

bool isSound(const QSettings& file) {
    const QStringList keys = file.allKeys(); // parses the whole file, and so settles its status
    return file.status() == QSettings::NoError &&
           std::ranges::all_of(keys, [](const QString& key) { return key.startsWith(section); });
}

/// QSettings flushes the new file and renames it into place; the new name lasts only once the folder is flushed too.
void flushFolder(const QString& folder) {
    if (const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// The settings of one data folder.
class Store {
public:
    explicit Store(const QString& folder) : m_folder(folder), m_path(folder + "/settings.ini") {
        const QSettings file(m_path, QSettings::IniFormat);
        if (!isSound(file)) {
            setAside();
            return;
        }
        for (const QString& fileKey : file.allKeys())
            m_values.insert(fromFileKey(fileKey), fromFileValue(file.value(fileKey).toString()));
    }

    const QString& folder() const { return m_folder; }
    const Values& values() const { return m_values; }

    void set(const QString& key, const QString& value, bool isDeferred) {
        if (const auto stored = m_values.constFind(key); stored != m_values.cend() && *stored == value)
            return;
        m_values.insert(key, value);
        m_unsaved.insert(key, value);
        m_isSaveDeferred = isDeferred;
        if (!isDeferred)
            save();
    }

    /// Saves what a batch has left unsaved.
    void saveDeferred() {
        if (std::exchange(m_isSaveDeferred, false))
            save();
    }

    void clear() {
        m_values.clear();
        m_unsaved.clear();
        m_isSaveDeferred = false;
        if (m_isWritable && QFile::exists(m_path) && !QFile::remove(m_path))
            reportUnsaved();
        flushFolder(m_folder);
    }

private:
    /// Only our own changes are written, so that a second copy of the game keeps its changes too.
    void save() {
        if (m_isWritable && !isSound(QSettings(m_path, QSettings::IniFormat))) {
            setAside();
            m_unsaved = m_values;
        }
        if (!m_isWritable)
            return reportUnsaved();

        QSettings file(m_path, QSettings::IniFormat);
        for (const auto& [key, value] : m_unsaved.asKeyValueRange())
            file.setValue(toFileKey(key), toFileValue(value));
        file.sync();
        if (file.status() != QSettings::NoError)
            return reportUnsaved();
        flushFolder(m_folder);
        m_unsaved.clear();
    }

    void setAside() {
        QString aside = m_path + ".damaged";
        for (int number = 2; QFile::exists(aside); ++number)
            aside = base::format("{0}.damaged-{1}", m_path, number);
        m_isWritable = QFile::rename(m_path, aside);
        base::log::error(m_isWritable ? base::format("{0} is damaged and was set aside as {1}", m_path, aside)
                                      : base::format("{0} is damaged and cannot be set aside", m_path));
    }

    void reportUnsaved() const { base::log::error(base::format("{0} could not be saved", m_path)); }

    QString m_folder;
    QString m_path;
    Values m_values;
    Values m_unsaved;
    bool m_isWritable = true; ///< False while a damaged file is in the way.
    bool m_isSaveDeferred = false;
};

std::optional<Store> openStore;
int openBatches = 0;

Store& store() {
    if (const QString folder = dataFolder(); !openStore || openStore->folder() != folder) {
        if (openStore)
            openStore->saveDeferred();
        openStore.emplace(folder);
    }
    return *openStore;
}

} // namespace

QString text(const QString& key, const QString& fallback) {
    return store().values().value(key, fallback);
}

void setText(const QString& key, const QString& value) {
    store().set(key, value, openBatches > 0);
}

int integer(const QString& key, int fallback) {
    return base::tryParseInt(text(key)).value_or(fallback);
}

void setInteger(const QString& key, int value) {
    setText(key, base::toText(value));
}

bool contains(const QString& key) {
    return store().values().contains(key);
}

void clear() {
    store().clear();
}

void reload() {
    if (openStore)
        openStore->saveDeferred();
    openStore.reset();
}

Batch::Batch() {
    ++openBatches;
}

Batch::~Batch() {
    if (--openBatches == 0 && openStore)
        openStore->saveDeferred();
}

} // namespace platform::settings
