#pragma once

#include <qvkx_host/model/meta/serializer.hpp>

#include <cstdint>

namespace rz::zero::meta {

/// For values that live only in memory: each is written as the empty text, and every text reads as null.
template <class T>
class TransientOnlyPropertySerializer final : public DefaultPropertySerializer<T> {
public:
    using DefaultPropertySerializer<T>::DefaultPropertySerializer;

private:
    std::u16string doSerializeValue(const T&) const override { return {}; }
    T doParseValue(const std::u16string&) const override { return {}; }
};

enum class LiteralForm { Name, Value, PublicId };

/// The empty text for a value that no literal has, except as a number.
std::u16string writeLiteral(const Type& enumeration, LiteralForm form, std::int32_t value);

/// Throws `boost::bad_lexical_cast` for a text that stands for no literal.
std::int32_t readLiteral(const Type& enumeration, LiteralForm form, const std::u16string& text);

template <class E, LiteralForm form>
class EnumPropertySerializer final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

private:
    std::u16string doSerializeValue(const E& value) const override {
        return writeLiteral(this->getType(), form, static_cast<std::int32_t>(value));
    }
    E doParseValue(const std::u16string& text) const override {
        return E(readLiteral(this->getType(), form, text));
    }
};

template <class E>
using EnumPropertySerializerAsName = EnumPropertySerializer<E, LiteralForm::Name>;
template <class E>
using EnumPropertySerializerAsValue = EnumPropertySerializer<E, LiteralForm::Value>;
template <class E>
using EnumPropertySerializerAsPublicId = EnumPropertySerializer<E, LiteralForm::PublicId>;

} // namespace rz::zero::meta
