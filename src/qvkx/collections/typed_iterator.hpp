#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace rz::zero::internal {

/// A position in an untyped collection, which `Read` turns into a typed entry. `Position` is an iterator, or
/// an index, which gives random access.
///
/// `*` gives a `Value` of the caller's own. What `->` reaches goes with the expression, so an entry with data
/// members must be read as references into the collection.
template <class Position, class Read, class Value = std::invoke_result_t<Read, Position>>
class TypedIterator {
    static constexpr bool indexed = std::integral<Position>;

public:
    using value_type = Value;
    using reference = value_type;
    using difference_type = std::ptrdiff_t;
    using iterator_category =
        typename std::iterator_traits<std::conditional_t<indexed, Position*, Position>>::iterator_category;

    struct pointer {
        const auto* operator->() const noexcept { return &entry; }
        std::invoke_result_t<Read, Position> entry;
    };

    TypedIterator() = default;
    explicit TypedIterator(Position position, Read read = {}) : m_position(position), m_read(read) {}

    Position base() const noexcept { return m_position; }

    reference operator*() const { return m_read(m_position); }
    pointer operator->() const { return {m_read(m_position)}; }
    bool operator==(const TypedIterator& other) const { return m_position == other.m_position; }

    // clang-format off
    TypedIterator& operator++() { ++m_position; return *this; }
    TypedIterator& operator--() { --m_position; return *this; }
    TypedIterator operator++(int) { return TypedIterator(m_position++, m_read); }
    TypedIterator operator--(int) { return TypedIterator(m_position--, m_read); }

    TypedIterator& operator+=(difference_type n) requires indexed { m_position += n; return *this; }
    TypedIterator& operator-=(difference_type n) requires indexed { m_position -= n; return *this; }
    reference operator[](difference_type n) const requires indexed { return m_read(m_position + n); }

    friend TypedIterator operator+(TypedIterator it, difference_type n) requires indexed { return it += n; }
    friend TypedIterator operator+(difference_type n, TypedIterator it) requires indexed { return it += n; }
    friend TypedIterator operator-(TypedIterator it, difference_type n) requires indexed { return it -= n; }

    difference_type operator-(const TypedIterator& other) const requires indexed {
        return m_position - other.m_position;
    }
    auto operator<=>(const TypedIterator& other) const requires indexed {
        return m_position <=> other.m_position;
    }
    // clang-format on

private:
    Position m_position{};
    [[no_unique_address]] Read m_read{};
};

} // namespace rz::zero::internal
