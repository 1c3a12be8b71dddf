#pragma once

#include "base/Address.h"
#include "base/Error.h"
#include "base/Text.h"
#include "base/Variant.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "platform/Http.h"

#include <algorithm>
#include <vector>

namespace engine {
class Text;
}

namespace RW {

/// The helpers that every screen uses. A bad argument throws and changes nothing.
class Util {
    Q_GADGET

    /// The default text form of a list's item or a map's value.
    struct PlainText {
        QString operator()(const auto& value) const { return base::toText(value); }
        QString operator()(const auto& /*key*/, const auto& value) const { return base::toText(value); }
    };

public:
    /// The pattern of a run of Chinese characters.
    static inline const QString hanzi = "[\u4e00-\u9fa5]+";

    // Masks of the low bits of a packed number.
    static constexpr int byte4 = 0xF;
    static constexpr int byte8 = 0xFF;
    static constexpr int byte16 = 0xFFFF;
    static constexpr int byte24 = 0xFFFFFF;

    // Comma lists

    /// "3,4.5,-1" gives 3, 4, -1 and "" gives nothing. Parts are read in single precision; an empty one throws.
    Q_INVOKABLE static std::vector<int> stringArrayToIntArray(const QString& content);
    Q_INVOKABLE static int stringArrayToIntArray(const QString& content, int index);
    Q_INVOKABLE static std::vector<int> stringArrayToList(const QString& content);

    template <class List, class Format = PlainText>
    static QString ListToString(const List& ts, Format func = {}) {
        QStringList parts;
        for (const auto& item : ts)
            parts.append(std::invoke(func, item));
        return parts.join(u',');
    }
    template <class List, class Format>
    static QString ListToString2(const List& ts, Format func) {
        return ListToString(ts, func);
    }
    template <class List>
    static QString ArraytoString(const List& ts) {
        return ListToString(ts);
    }
    /// `dicts` is any range of key-value pairs.
    template <class Map, class Format = PlainText>
    static QString dictToString(const Map& dicts, Format func = {}) {
        return ListToString(dicts, [&](const auto& entry) -> QString { return func(entry.first, entry.second); });
    }

    // List builders; `end` is never included

    Q_INVOKABLE static std::vector<int> listOf(int start, int end);
    template <std::ranges::range List, class Projection>
    static auto listOf(const List& ts, Projection vauleOf) {
        std::vector<std::remove_cvref_t<decltype(std::invoke(vauleOf, *std::begin(ts)))>> values;
        for (const auto& item : ts)
            values.push_back(std::invoke(vauleOf, item));
        return values;
    }
    template <class List>
    static auto arrayTolist(const List& ts) {
        return listOf(ts, std::identity());
    }
    template <class T>
    static std::vector<T> expandList(std::vector<T> ts_1, const std::vector<T>& ts_2) {
        ts_1.insert(ts_1.end(), ts_2.begin(), ts_2.end());
        return ts_1;
    }
    /// The bounds are first brought within the list.
    template <class T>
    static std::vector<T> subList(const std::vector<T>& lists, int start, int end) {
        const auto first = std::clamp<qint64>(start, 0, std::ssize(lists));
        const auto last = std::clamp<qint64>(end, first, std::ssize(lists));
        return std::vector<T>(lists.begin() + first, lists.begin() + last);
    }

    // Random picks

    /// From `min` up to, not including, `max`.
    Q_INVOKABLE static int ramdon(int min, int max);
    /// True with a chance of `value` percent.
    Q_INVOKABLE static bool isTrue(int value);
    template <class List>
    static auto ramdonInArray(const List& ts) {
        return base::at(ts, ramdon(0, static_cast<int>(std::size(ts))));
    }
    template <class List>
    static auto ramdonInList(const List& ts) {
        return ramdonInArray(ts);
    }
    /// With `isdelete`, also removes the first item that equals the pick.
    template <class List>
    static auto ramdonInList(List& ts, bool isdelete) {
        const auto pick = ramdonInArray(ts);
        if (isdelete)
            ts.erase(std::ranges::find(ts, pick));
        return pick;
    }

    // Texts

    /// The numeral for 0 to 10.
    Q_INVOKABLE static QString numToChinese(int value);

    /// Group `i` of the first match; empty when there is no match or no such group.
    Q_INVOKABLE static QString get(const QString& text, const QString& pattern, int i);
    /// Replaces the first match at or after `startat`. In `value`, "$1" stands for group 1 and "$$" for "$".
    Q_INVOKABLE static QString set(const QString& text, const QString& pattern, int startat, const QString& value);
    /// The same for the first `count` matches.
    Q_INVOKABLE static QString setCount(const QString& text, const QString& pattern, int count, const QString& value);

    /// The first run of digits in a name or caption: 2 for "ArmyGroup_2". Throws when there is none.
    static int numberIn(const QString& text);

    // Widgets and scene objects

    Q_INVOKABLE static void setText(engine::Text* widget, int value);
    Q_INVOKABLE static int getText(engine::Text* widget);

    Q_INVOKABLE static std::vector<engine::SceneObject*> getChilds(engine::SceneObject* object);
    /// The `T` of each child; empty for a child without one.
    template <class T>
    static std::vector<base::Ref<T>> getChilds(engine::SceneObject* object) {
        return listOf(getChilds(object), &engine::SceneObject::get<T>);
    }
    Q_INVOKABLE static engine::SceneObject* getLastChild(engine::SceneObject* object);
    /// Despite its name, counts from the first child.
    Q_INVOKABLE static engine::SceneObject* getLastChildAt(engine::SceneObject* object, int index);
    Q_INVOKABLE static QString getObjectPath(engine::SceneObject* object);

    // Bits and ranges

    /// Bit `pos` (modulo 32) of `value`, left in its place.
    Q_INVOKABLE static int getByteOf(int value, int pos);
    /// Whether `value` equals `min`. Despite its name it is no range test: `max` is not read (see `base::isWithin`).
    Q_INVOKABLE static bool isin(int value, int min, int max);

    // Downloads, mail and the server's address (UtilNetwork.cpp)

    /// A task that downloads `address` and calls `done` once, whether it failed or not. Stopping it cancels both.
    static engine::Task fetch(QString address, platform::http::Completion done);
    /// A task that downloads a UTF-8 text. A failure is logged, and `callback` is then not called.
    static engine::Task loadFile(const QString& fn, const std::function<void(const QString&)>& callback);
    Q_INVOKABLE static engine::Task loadFile(const QString& fn, const base::Callable& callback);

    /// The sender account of `SendEmail` and its authorization code, both from the configuration.
    static QString mail_username();
    static QString mail_pwd();
    /// Returns when the mail server has accepted the mail, and throws when it has not.
    Q_INVOKABLE static void SendEmail(const QString& mailaddress, const QString& body);
    Q_INVOKABLE static void SendEmail(const QStringList& mailaddresss, const QString& body);

    Q_INVOKABLE static QString GetIPv6(const QString& mHost, const QString& mPort);
    Q_INVOKABLE static base::Address PareseIP(const QString& serverIp, const QString& serverPorts);
    /// Makes the network driver build its client for another server. Throws while a client exists.
    Q_INVOKABLE static void setServerIP(const QString& content);
};

} // namespace RW
