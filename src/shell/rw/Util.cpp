/*
 * Gives the screens their shared tools: comma lists, random draws, replacing by pattern, and
 * access to widgets and scene objects. Pattern work passes through one cache of compiled
 * expressions; set and setCount share one replacing loop and differ only in where it starts and
 * how many matches it takes. At start-up this code also hands three of its functions to the tables
 * and the account, which call them through those hooks.
 */
#include "shell/rw/Util.h"

#include "base/Patch.h"
#include "defs/Account.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"
#include "tables/Cell.h"

#include <QRegularExpression>

#include <numeric>

namespace RW {
namespace {

/// Screens match the same few patterns at every refresh, so each is compiled once.
QRegularExpression compiled(const QString& pattern) {
    // Each thread has its own hash, so no lock is needed. An invalid pattern is kept too, and
    // throws again at its next use without being compiled anew.
    thread_local QHash<QString, QRegularExpression> known;
    auto expression = known.find(pattern);
    if (expression == known.end())
        expression = known.insert(pattern, QRegularExpression(pattern));
    if (!expression->isValid())
        throw base::Error(base::format("bad pattern \"{0}\": {1}", pattern, expression->errorString()));
    // A copy, since a nested call with another pattern may move the hash's entries while the
    // caller still uses this one.
    return *expression;
}

using Rewrite = std::function<QString(const QRegularExpressionMatch&)>;

/// `text` with the first `count` matches from `start` on rewritten; all of them when `count` is negative.
QString rewriteMatches(const QString& text, const QString& pattern, int start, int count, const Rewrite& rewrite) {
    if (start < 0 || start > text.size())
        base::throwOutOfRange(start, text.size());

    QString result;
    qsizetype copied = 0;
    // A negative count never reaches zero, so the loop ends with the matches. With "a1b2", the
    // pattern "\d", start 2 and the value "x", only "2" matches: "a1b" and "x" are appended,
    // giving "a1bx".
    for (auto matches = compiled(pattern).globalMatch(text, start); count != 0 && matches.hasNext(); --count) {
        const QRegularExpressionMatch match = matches.next();
        result += text.sliced(copied, match.capturedStart() - copied) + rewrite(match);
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

/// Fills in the group references of `replacement`. One that names no group stays as it is.
Rewrite expansionOf(const QString& replacement) {
    return [replacement](const QRegularExpressionMatch& match) {
        // "$$" is taken as a pair first, so "$$1" gives "$1" and not a group. Digits are read
        // greedily: "$12" means group 12, and stays as written when the pattern has fewer.
        return rewriteMatches(replacement, R"(\$(\$|\d+))", 0, -1, [&](const QRegularExpressionMatch& reference) {
            if (reference.capturedView(1) == u"$")
                return reference.captured(1);
            const std::optional<int> group = base::tryParseInt(reference.capturedView(1));
            const bool exists = group && *group <= match.regularExpression().captureCount();
            return exists ? match.captured(*group) : reference.captured();
        });
    };
}

} // namespace

SCRIPT_CLASS(Util)

// The tables' readers convert their list cells with these, and the player tests his bits with this, patched or not.
[[maybe_unused]] static const bool tablesUseTheConversions = [] {
    Excel::ListConversions::toArray = [](const QString& content) { return Util::stringArrayToIntArray(content); };
    Excel::ListConversions::toList = &Util::stringArrayToList;
    Account::bitOf = &Util::getByteOf;
    return true;
}();

std::vector<int> Util::stringArrayToIntArray(const QString& content) {
    PATCHABLE_STATIC_R(std::vector<int>, content);
    return base::parseCommaList(content);
}

int Util::stringArrayToIntArray(const QString& content, int index) {
    PATCHABLE_STATIC_R(int, content, index);
    // The whole list is read first, so a bad part throws even when it is not the one asked for.
    return base::at(stringArrayToIntArray(content), index);
}

std::vector<int> Util::stringArrayToList(const QString& content) {
    PATCHABLE_STATIC_R(std::vector<int>, content);
    return stringArrayToIntArray(content);
}

std::vector<int> Util::listOf(int start, int end) {
    PATCHABLE_STATIC_R(std::vector<int>, start, end);
    // 64 bits keep the difference from overflowing when the bounds lie far apart. listOf(2, 5)
    // makes 3 items, 2 to 4; an end at or below start makes none.
    std::vector<int> numbers(std::max<qint64>(qint64{end} - start, 0));
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

int Util::ramdon(int min, int max) {
    PATCHABLE_STATIC_R(int, min, max);
    return platform::random::between(min, max);
}

bool Util::isTrue(int value) {
    PATCHABLE_STATIC_R(bool, value);
    // The draw is 0 to 99, so 30 is true for 0 to 29; 0 or less is never true, 100 or more always.
    return ramdon(0, 100) < value;
}

QString Util::numToChinese(int value) {
    PATCHABLE_STATIC_R(QString, value);
    return base::at(QStringView(u"零一二三四五六七八九十"), value);
}

QString Util::get(const QString& text, const QString& pattern, int i) {
    PATCHABLE_STATIC_R(QString, text, pattern, i);
    return compiled(pattern).match(text).captured(i);
}

QString Util::set(const QString& text, const QString& pattern, int startat, const QString& value) {
    PATCHABLE_STATIC_R(QString, text, pattern, startat, value);
    return rewriteMatches(text, pattern, startat, 1, expansionOf(value));
}

QString Util::setCount(const QString& text, const QString& pattern, int count, const QString& value) {
    PATCHABLE_STATIC_R(QString, text, pattern, count, value);
    return rewriteMatches(text, pattern, 0, count, expansionOf(value));
}

int Util::numberIn(const QString& text) {
    return base::parseInt(get(text, R"(\d+)", 0));
}

void Util::setText(engine::Text* widget, int value) {
    PATCHABLE_STATIC(widget, value);
    base::Ref(widget)->setNumber(value);
}

int Util::getText(engine::Text* widget) {
    PATCHABLE_STATIC_R(int, widget);
    return base::parseInt(base::Ref(widget)->text());
}

std::vector<engine::SceneObject*> Util::getChilds(engine::SceneObject* object) {
    PATCHABLE_STATIC_R(std::vector<engine::SceneObject*>, object);
    return listOf(base::Ref(object)->childObjects(), &base::Ref<engine::SceneObject>::get);
}

engine::SceneObject* Util::getLastChild(engine::SceneObject* object) {
    PATCHABLE_STATIC_R(engine::SceneObject*, object);
    const std::vector<engine::SceneObject*> children = getChilds(object);
    // Without children the signed size gives index -1, which is out of range, instead of wrapping
    // to a huge number.
    return base::at(children, std::ssize(children) - 1);
}

engine::SceneObject* Util::getLastChildAt(engine::SceneObject* object, int index) {
    PATCHABLE_STATIC_R(engine::SceneObject*, object, index);
    return base::at(getChilds(object), index);
}

QString Util::getObjectPath(engine::SceneObject* object) {
    PATCHABLE_STATIC_R(QString, object);
    return base::Ref(object)->path();
}

int Util::getByteOf(int value, int pos) {
    PATCHABLE_STATIC_R(int, value, pos);
    // The mask keeps the shift within 0 to 31, so 33 means bit 1. The result is the bit's weight,
    // not 1: getByteOf(6, 2) gives 4, and bit 31 gives a negative number.
    return value & (1 << (pos & 31));
}

bool Util::isin(int value, int min, int max) {
    PATCHABLE_STATIC_R(bool, value, min, max);
    return value == min;
}

} // namespace RW

#include "moc_Util.cpp"
