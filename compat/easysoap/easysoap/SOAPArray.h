#pragma once

#include "es_config.h"

#include <cstddef>
#include <vector>

BEGIN_EASYSOAP_NAMESPACE

template <typename T>
class SOAPArray {
public:
    typedef T* Iterator;
    typedef const T* ConstIterator;

    size_t Size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    void Empty() { m_items.clear(); }
    void Resize(size_t size) { m_items.resize(size); }
    T& operator[](size_t i) { return m_items[i]; }
    const T& operator[](size_t i) const { return m_items[i]; }
    T& operator[](int i) { return m_items[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return m_items[static_cast<size_t>(i)]; }
    template <typename X>
    T& Add(const X& item)
    {
        m_items.push_back(item);
        return m_items.back();
    }
    T& Add()
    {
        m_items.emplace_back();
        return m_items.back();
    }
    Iterator Begin() { return m_items.data(); }
    Iterator End() { return m_items.data() + m_items.size(); }
    ConstIterator Begin() const { return m_items.data(); }
    ConstIterator End() const { return m_items.data() + m_items.size(); }
    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }
    ConstIterator begin() const { return Begin(); }
    ConstIterator end() const { return End(); }

private:
    std::vector<T> m_items;
};

END_EASYSOAP_NAMESPACE
