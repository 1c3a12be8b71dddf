/*
 * Gives the Lua tests small classes with known results to work on. Scripts reach the fields
 * declared through the SCRIPT macros, the properties and the Q_INVOKABLE methods. A method that
 * starts with one of the PATCHABLE macros can also be replaced by a script function, which then
 * receives the arguments named there. The tests' expected numbers rest on these bodies and
 * defaults.
 */
#pragma once

#include "base/Patch.h"
#include "base/Reflection.h"

#include <QQmlListProperty>

/// Classes of every shape that scripts meet.
namespace sample {

struct Stack {
    Q_GADGET
    SCRIPT_FIELD(int, num, 1)
    SCRIPT_FIELD(std::vector<int>, marks)

    Q_INVOKABLE int doubled() const { return 2 * num; }
    // Compares num and marks, which lets tests compare whole lists of records.
    bool operator==(const Stack&) const = default;
};

/// Cannot be copied, so it is lent.
class Ledger {
    Q_GADGET
    SCRIPT_FIELD(QByteArray, entries)

    Ledger() = default;
    // Declaring the copy and move constructors suppresses the implicit default constructor, hence
    // the explicit one above.
    Q_DISABLE_COPY_MOVE(Ledger)
    Q_INVOKABLE void note(QByteArrayView entry) { entries += entry; }
};

class Key : public QObject {
    Q_OBJECT
    SCRIPT_FIELD(int, teeth, 3)
};

class Chest : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<sample::Key> keys READ keys)
    Q_PROPERTY(int capacity READ capacity)
    Q_PROPERTY(sample::Chest* current READ current)

public:
    // Scripts see these as the numbers 0 and 1.
    enum class Grade { Wood, Gold };

    SCRIPT_FIELD(QString, label)
    SCRIPT_FIELD(quint8, opened)
    SCRIPT_FIELD(sample::Chest::Grade, grade, Grade::Gold)
    SCRIPT_FIELD(std::vector<sample::Stack>, stacks)
    SCRIPT_FIELD(sample::Key*, pointer)
    SCRIPT_FIELD(base::Ref<sample::Key>, reference)
    SCRIPT_FIELD(std::shared_ptr<sample::Key>, shared)
    SCRIPT_STATIC_FIELD(base::Ref<sample::Chest>, Instance)

    static Chest* current() {
        // Stands before the built-in body, so that an installed patch answers in its place.
        PATCHABLE_STATIC_R(Chest*);
        return Instance.get();
    }
    Q_INVOKABLE static base::Ref<sample::Chest> instance() {
        PATCHABLE_STATIC_R(base::Ref<Chest>);
        return Instance;
    }
    Q_INVOKABLE static int price(int count) {
        PATCHABLE_STATIC_R(int, count);
        return count * 10;
    }
    Q_INVOKABLE void open(int times = 1) {
        PATCHABLE(times);
        opened += times;
    }
    Q_INVOKABLE void audit(sample::Ledger& ledger) const {
        PATCHABLE(ledger);
        ledger.note("built in");
    }
    // Has no patch slot, so a patch of audit can call it and be sure to reach this body.
    Q_INVOKABLE void auditAgain(sample::Ledger& ledger) const { ledger.note(" twice"); }
    // Not invokable, so scripts meet it only as a patch. The built-in body ignores the filter and
    // returns an empty list.
    std::vector<Stack> select(const std::function<bool(const Stack&)>& filter) const {
        PATCHABLE_R(std::vector<Stack>, filter);
        return {};
    }

    // The pointer leads into stacks and holds only until that vector changes. For an empty list it
    // is null, which scripts see as nil.
    Q_INVOKABLE const sample::Stack* firstStack() const { return stacks.empty() ? nullptr : &stacks.front(); }
    // Needs a key that is set. For a script's nil the binding raises an error before this body
    // runs.
    Q_INVOKABLE int teethOf(const base::Ref<sample::Key>& key) const { return key->teeth; }
    // The three overloads differ only in their parameter, so the type of the script's argument has
    // to pick one: number, text or table.
    Q_INVOKABLE QString describe(int) const { return "number"; }
    Q_INVOKABLE QString describe(const QString&) const { return "text"; }
    Q_INVOKABLE QString describe(const sample::Stack&) const { return "stack"; }
    Q_INVOKABLE void listen(const base::Callable& listener) { listeners.push_back(listener); }
    Q_INVOKABLE base::Callable firstListener() const { return listeners.at(0); }

    // The list property works directly on keyList, so what a script assigns to keys ends up there.
    QQmlListProperty<Key> keys() { return {this, &keyList}; }
    int capacity() const { return 12; }

    QList<Key*> keyList;
    std::vector<base::Callable> listeners;
};

} // namespace sample
