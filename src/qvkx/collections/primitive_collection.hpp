#pragma once

#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/typed_value.hpp>

namespace rz::zero {

/// What sequences and sets of plain values share. Positions last as those of the container do. They
/// own copies of their values. See `AbstractOwnedCollection` for undo, failure and threads.
template <class T, class Container>
class PrimitiveCollection : public AbstractPrimitiveCollection {
public:
    using value_type = T;
    using const_iterator = typename Container::const_iterator;
    using iterator = const_iterator;

    iterator begin() const noexcept { return m_values.begin(); }
    iterator end() const noexcept { return m_values.end(); }
    std::size_t size() const final { return m_values.size(); }

    meta::Type getCollectionType() const final { return metaTypeOf<T>(); }

    std::vector<Value> getAllValues() const final {
        std::vector<Value> boxed;
        boxed.reserve(size());
        for (const T& value : m_values)
            boxed.push_back(Value::of(value));
        return boxed;
    }

    void clear() final { assign({}); }

    /// Repeated values stay, even in a unique sequence.
    void copyValues(const PrimitiveCollection& other) { assign(other.m_values); }
    void restoreContents(const AbstractOwnedCollection& other) final {
        replaceAll(m_values, asSource<PrimitiveCollection>(other).m_values);
    }

protected:
    using AbstractPrimitiveCollection::AbstractPrimitiveCollection;

    Container m_values;

private:
    void assign(Container values) {
        change([&] { replaceAll(m_values, std::move(values)); });
    }
};

} // namespace rz::zero
