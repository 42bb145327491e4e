#pragma once

#include <qvkx/collections/primitive_collection.hpp>

#include <set>

namespace rz::zero {

/// The texts or enumeration values of an unordered property, each once and in ascending order. Texts order by
/// UTF-16 code unit.
template <class T>
class PrimitiveSet final : public PrimitiveCollection<T, std::set<T>> {
    using Base = PrimitiveCollection<T, std::set<T>>;
    using Base::m_values;

public:
    using typename Base::iterator;

    PrimitiveSet(ModelElement::Impl* owner, meta::Property property) : Base(owner, std::move(property)) {}

    iterator find(const T& value) const { return m_values.find(value); }
    bool contains(const T& value) const { return m_values.contains(value); }

    /// Answers the value's position, and whether it is new.
    std::pair<iterator, bool> insert(T value) {
        std::pair<iterator, bool> result;
        this->change([&] {
            result = m_values.insert(value);
            if (result.second)
                this->recordUndo([this, added = std::move(value)] { m_values.erase(added); });
        });
        return result;
    }

    void erase(const T& value) {
        this->change([&] {
            if (auto node = m_values.extract(value))
                this->recordUndo(
                    [this, node = std::move(node)]() mutable { m_values.insert(std::move(node)); });
        });
    }

    /// Answers the position that followed.
    iterator erase(iterator position) {
        if (position == this->end())
            this->checkIndex(this->size()); // which raises
        erase(*position++);
        return position;
    }

    typename Base::Kind getKind() const override { return Base::Kind::Set; }
    bool genericContains(const Value& value) const override { return contains(value.getValue<T>()); }
    void genericAdd(const Value& value) override { insert(value.getValue<T>()); }
    void genericRemove(const Value& value) override { erase(value.getValue<T>()); }
};

extern template class PrimitiveCollection<std::u16string, std::set<std::u16string>>;
extern template class PrimitiveSet<std::u16string>;

} // namespace rz::zero
