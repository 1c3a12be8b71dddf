#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace Veltor {

template <class T>
class ObjectPool;

/// An object taken from its pool. Dropping the handle clears the object and returns it.
template <class T>
using Pooled = std::unique_ptr<T, typename ObjectPool<T>::Reclaimer>;

/// A free list of `T`, which derives from it and has a `clear()`. Safe to use from any thread.
template <class T>
class ObjectPool {
public:
    struct Reclaimer {
        void operator()(T* item) const { reclaimObject(std::unique_ptr<T>(item)); }
    };

    /// The object returned last, or a new one.
    static std::unique_ptr<T, Reclaimer> createObject() {
        Shelf& pool = shelf();
        const std::scoped_lock lock(pool.mutex);
        if (pool._objects.empty())
            pool._objects.push_back(std::make_unique<T>());
        Pooled<T> item(pool._objects.back().release());
        pool._objects.pop_back();
        return item;
    }

    static void reclaimObject(std::unique_ptr<T> item) {
        item->clear();
        Shelf& pool = shelf();
        const std::scoped_lock lock(pool.mutex);
        pool._objects.push_back(std::move(item));
    }

private:
    struct Shelf {
        std::mutex mutex;
        std::vector<std::unique_ptr<T>> _objects;
    };

    static Shelf& shelf() {
        static Shelf& pool = *new Shelf; // never destroyed: handles held by other statics return to it at exit
        return pool;
    }
};

} // namespace Veltor
