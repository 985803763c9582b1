// 1-based lists of the model. Every access is bounds-checked: a violation is a
// programming error and stops the program with the list's name, never reads out of range.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

[[noreturn]] inline void ListIndexFault(const char* listName, long index, long size) {
    std::fprintf(stderr, "list index out of range: %s[%ld] with %ld items\n",
                 listName ? listName : "?", index, size);
    std::fflush(stderr);
    std::abort();
}

template <class T>
struct List {
    const char* listName = "list";
    std::vector<T> items;

    List() = default;
    explicit List(const char* name) : listName(name) {}

    int Size() const { return static_cast<int>(items.size()); }
    bool Empty() const { return items.empty(); }

    T& operator[](int k) {
        if (k < 1 || k > Size()) ListIndexFault(listName, k, Size());
        return items[static_cast<size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        if (k < 1 || k > Size()) ListIndexFault(listName, k, Size());
        return items[static_cast<size_t>(k - 1)];
    }

    // ArrayAppend: a copy goes to the end and becomes item Size().
    void Append(const T& item) { items.push_back(item); }
    void Append(T&& item) { items.push_back(std::move(item)); }

    // Later items move one place down.
    void Remove(int k) {
        if (k < 1 || k > Size()) ListIndexFault(listName, k, Size());
        items.erase(items.begin() + (k - 1));
    }
    void Clear() { items.clear(); }

    T& Last() { return (*this)[Size()]; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

// Fixed tables of the design: size N, items 1..N, all zero at creation.
template <class T, int N>
struct Table {
    const char* listName = "table";
    T items[N]{};

    Table() = default;
    explicit Table(const char* name) : listName(name) {}

    static constexpr int Size() { return N; }
    T& operator[](int k) {
        if (k < 1 || k > N) ListIndexFault(listName, k, N);
        return items[k - 1];
    }
    const T& operator[](int k) const {
        if (k < 1 || k > N) ListIndexFault(listName, k, N);
        return items[k - 1];
    }
    void Fill(const T& v) {
        for (auto& x : items) x = v;
    }
};

template <class T>
inline void ArrayAppend(List<T>& list, const T& item) { list.Append(item); }
