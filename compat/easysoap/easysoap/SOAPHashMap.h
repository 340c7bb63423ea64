#pragma once

#include "SOAPString.h"

#include <cstddef>
#include <vector>

BEGIN_EASYSOAP_NAMESPACE

template <typename K>
struct SOAPHashCodeFunctor;

template <>
struct SOAPHashCodeFunctor<SOAPString> {
    unsigned int operator()(const SOAPString& s) const { return SOAPHashString(s.Str()); }
    unsigned int operator()(const char* s) const { return SOAPHashString(s); }
};

// A chained hash map; iteration is in bucket order (31 buckets to start).
template <typename K, typename V, typename H = SOAPHashCodeFunctor<K>>
class SOAPHashMap {
    struct Elem {
        K key;
        V item;
        unsigned int hash;
        Elem* next;
    };

public:
    class Iterator {
    public:
        Iterator() = default;
        explicit operator bool() const { return m_elem != nullptr; }
        bool operator!() const { return m_elem == nullptr; }
        bool operator==(const Iterator& o) const { return m_elem == o.m_elem; }
        bool operator!=(const Iterator& o) const { return m_elem != o.m_elem; }
        V& operator*() const { return m_elem->item; }
        V* operator->() const { return &m_elem->item; }
        V& Item() const { return m_elem->item; }
        const K& Key() const { return m_elem->key; }
        Iterator& operator++()
        {
            m_elem = m_elem->next;
            if (!m_elem)
                Skip(m_bucket + 1);
            return *this;
        }

    private:
        friend class SOAPHashMap;
        Iterator(const SOAPHashMap* map, size_t bucket, Elem* elem)
            : m_map(map)
            , m_bucket(bucket)
            , m_elem(elem)
        { }
        void Skip(size_t from)
        {
            for (m_bucket = from; m_bucket < m_map->m_buckets.size(); ++m_bucket)
                if ((m_elem = m_map->m_buckets[m_bucket]))
                    return;
            m_elem = nullptr;
        }
        const SOAPHashMap* m_map = nullptr;
        size_t m_bucket = 0;
        Elem* m_elem = nullptr;
    };
    typedef Iterator ConstIterator;

    // Most maps hold a few entries (a parameter's attributes): up to kListMax of them live in
    // one list kept in the order the 31 buckets would give, and the buckets are made only
    // when the map grows past that.
    SOAPHashMap() = default;
    SOAPHashMap(const SOAPHashMap& o) { CopyFrom(o); }
    SOAPHashMap& operator=(const SOAPHashMap& o)
    {
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    ~SOAPHashMap() { Clear(); }

    size_t Size() const { return m_size; }
    Iterator Begin() const
    {
        if (m_buckets.empty())
            return Iterator(this, 0, m_list);
        Iterator it(this, 0, nullptr);
        it.Skip(0);
        return it;
    }
    Iterator End() const { return Iterator(this, m_buckets.size(), nullptr); }

    template <typename X>
    Iterator Find(const X& key) const
    {
        if (m_buckets.empty() && !m_list)
            return End();
        return Find(key, H()(key));
    }
    // Finding then inserting hashes the key once.
    template <typename X>
    V& operator[](const X& key)
    {
        unsigned int h = H()(key);
        Iterator it = Find(key, h);
        if (it)
            return *it;
        return Insert(K(key), V(), h);
    }
    // Finds or inserts, taking the key over when it is new.
    V& Emplace(K&& key)
    {
        unsigned int h = H()(key);
        Iterator it = Find(key, h);
        if (it)
            return *it;
        return Insert(std::move(key), V(), h);
    }
    template <typename X, typename Y>
    V& Add(const X& key, const Y& item)
    {
        unsigned int h = H()(key);
        Iterator it = Find(key, h);
        if (it)
            return *it = item;
        return Insert(K(key), V(item), h);
    }
    template <typename X>
    bool Remove(const X& key)
    {
        unsigned int h = H()(key);
        Elem** head = m_buckets.empty() ? &m_list : &m_buckets[h % m_buckets.size()];
        for (Elem** p = head; *p; p = &(*p)->next) {
            if ((*p)->hash == h && (*p)->key == key) {
                Elem* dead = *p;
                *p = dead->next;
                delete dead;
                --m_size;
                return true;
            }
        }
        return false;
    }
    void Clear()
    {
        while (m_list) {
            Elem* next = m_list->next;
            delete m_list;
            m_list = next;
        }
        for (Elem*& head : m_buckets) {
            while (head) {
                Elem* next = head->next;
                delete head;
                head = next;
            }
        }
        m_size = 0;
    }

private:
    static constexpr size_t kBuckets = 31;
    static constexpr size_t kListMax = 8;

    template <typename X>
    Iterator Find(const X& key, unsigned int h) const
    {
        if (m_buckets.empty()) {
            for (Elem* e = m_list; e; e = e->next)
                if (e->hash == h && e->key == key)
                    return Iterator(this, 0, e);
            return End();
        }
        size_t b = h % m_buckets.size();
        for (Elem* e = m_buckets[b]; e; e = e->next)
            if (e->hash == h && e->key == key)
                return Iterator(this, b, e);
        return End();
    }
    V& Insert(K&& key, V&& item, unsigned int h)
    {
        if (m_buckets.empty() && m_size < kListMax) {
            // After every entry of a lower or the same bucket: the buckets' order.
            Elem* e = new Elem{std::move(key), std::move(item), h, nullptr};
            Elem** p = &m_list;
            while (*p && (*p)->hash % kBuckets <= h % kBuckets)
                p = &(*p)->next;
            e->next = *p;
            *p = e;
            ++m_size;
            return e->item;
        }
        if (m_buckets.empty()) {
            m_buckets.assign(kBuckets, nullptr);
            Elem* list = m_list;
            m_list = nullptr;
            AppendAll(list, m_buckets);
        }
        if (m_size + 1 > m_buckets.size() * 3 / 4)
            Rehash(m_buckets.size() * 2 + 1);
        size_t b = h % m_buckets.size();
        // Appended at the bucket's end, so that iteration keeps the insertion order of
        // colliding keys (and a parsed element writes its attributes back in the same order).
        Elem* e = new Elem{std::move(key), std::move(item), h, nullptr};
        Elem** tail = &m_buckets[b];
        while (*tail)
            tail = &(*tail)->next;
        *tail = e;
        ++m_size;
        return e->item;
    }
    void Rehash(size_t count)
    {
        std::vector<Elem*> buckets(count, nullptr);
        for (Elem* head : m_buckets)
            AppendAll(head, buckets);
        m_buckets.swap(buckets);
    }
    // Appends a chain's entries, in order, at the ends of their buckets.
    static void AppendAll(Elem* chain, std::vector<Elem*>& buckets)
    {
        while (chain) {
            Elem* next = chain->next;
            chain->next = nullptr;
            Elem** tail = &buckets[chain->hash % buckets.size()];
            while (*tail)
                tail = &(*tail)->next;
            *tail = chain;
            chain = next;
        }
    }
    void CopyFrom(const SOAPHashMap& o)
    {
        for (Iterator it = o.Begin(); it; ++it)
            Insert(K(it.Key()), V(it.Item()), it.m_elem->hash);
    }

    std::vector<Elem*> m_buckets;
    Elem* m_list = nullptr; // the entries while there are no buckets
    size_t m_size = 0;
};

END_EASYSOAP_NAMESPACE
