#pragma once

#include <qvkx/collections/primitive_collection.hpp>
#include <qvkx_host/model/meta/members.hpp>

#include <algorithm>
#include <vector>

namespace rz::zero {

/// The texts or enumeration values of an ordered property. If the property is unique, a value that the
/// sequence holds is ignored when it comes again.
template <class T>
class PrimitiveSequence final : public PrimitiveCollection<T, std::vector<T>>,
                                private GenericPrimitiveSequenceInterface {
    using Base = PrimitiveCollection<T, std::vector<T>>;
    using Base::m_values;

public:
    using Base::begin;
    using Base::end;
    using typename Base::iterator;

    PrimitiveSequence(ModelElement::Impl* owner, meta::Property property)
        : Base(owner, property), m_unique(property && property->isUnique()) {}

    const T& operator[](std::size_t index) const {
        this->checkIndex(index);
        return m_values[index];
    }

    /// The first equal value, or `end()`.
    iterator find(const T& value) const { return std::find(begin(), end(), value); }

    void reserve(std::size_t capacity) { m_values.reserve(capacity); }
    void push_back(T value) { insert(end(), std::move(value)); }

    /// Answers where the value stands, which in a unique sequence may be where it stood before.
    iterator insert(iterator position, T value) { return insertAt(position - begin(), std::move(value)); }

    /// Answers the position of the value that followed.
    iterator erase(iterator position) {
        const std::size_t index = position - begin();
        genericRemoveAt(index);
        return begin() + index;
    }

    typename Base::Kind getKind() const override { return Base::Kind::Sequence; }
    bool genericContains(const Value& value) const override { return genericIndexOf(value) >= 0; }
    void genericAdd(const Value& value) override { push_back(value.getValue<T>()); }

    void genericRemove(const Value& value) override {
        if (const iterator found = find(value.getValue<T>()); found != end())
            erase(found);
    }

    GenericPrimitiveSequenceInterface* getGenericInterface() const override {
        return const_cast<PrimitiveSequence*>(this);
    }

private:
    /// The value that keeps an equal one out, or `end()`.
    iterator findRival(const T& value) const { return m_unique ? find(value) : end(); }

    iterator insertAt(std::size_t index, T value) {
        this->checkGap(index);
        if (const iterator rival = findRival(value); rival != end())
            return rival;
        this->change([&] { this->insertSlot(m_values, index, std::move(value)); });
        return begin() + index;
    }

    Value genericAt(std::size_t index) const override { return Value::of((*this)[index]); }
    void genericInsert(const Value& value, std::size_t index) override {
        insertAt(index, value.getValue<T>());
    }

    void genericReplace(const Value& value, std::size_t index) override {
        T replacement = value.getValue<T>();
        this->checkIndex(index);
        if (findRival(replacement) == end())
            this->change([&] { this->replaceSlot(m_values, index, std::move(replacement)); });
    }

    void genericRemoveAt(std::size_t index) override {
        this->checkIndex(index);
        this->change([&] { this->eraseSlots(m_values, index, index + 1); });
    }

    std::int32_t genericIndexOf(const Value& value) const override {
        const iterator found = find(value.getValue<T>());
        return found == end() ? -1 : static_cast<std::int32_t>(found - begin());
    }

    bool m_unique;
};

extern template class PrimitiveCollection<std::u16string, std::vector<std::u16string>>;
extern template class PrimitiveSequence<std::u16string>;

} // namespace rz::zero
