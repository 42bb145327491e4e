#include <qvkx_host/model/value.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/typed_value.hpp>

namespace rz::zero {

using enum MultiplicityKind;

ValueMeta::ValueMeta(const meta::Property& property)
    : ValueMeta(property->getType(), property->isOrdered() ? Sequence : Set) {}

Value::Value(const Value& other)
    : Value(other.m_meta, other.m_functions ? other.m_functions->cloner(other.m_payload) : other.m_payload,
            other.m_functions) {}

Value& Value::operator=(Value other) noexcept {
    std::swap(m_meta, other.m_meta);
    std::swap(m_payload, other.m_payload);
    std::swap(m_functions, other.m_functions);
    return *this;
}

Value Value::of(const char16_t* text) {
    return of(std::u16string(text));
}

AbstractOwnedCollection& Value::getCollection() const {
    if (getKind() < Sequence || !m_meta.isManaged() || !m_payload)
        reportIncompatible();
    return *static_cast<AbstractOwnedCollection*>(m_payload);
}

std::vector<Value> Value::extract() const {
    if (!m_functions || !m_functions->extractor)
        reportIncompatible();
    return m_functions->extractor(*this);
}

std::uint64_t Value::hash() const {
    return m_functions && m_payload ? m_functions->hasher(m_payload)
                                    : services::hashers::RZ0Hasher()(m_payload);
}

bool operator==(const Value& left, const Value& right) {
    if (!left.m_functions || !right.m_functions || !left.m_payload || !right.m_payload)
        return left.m_payload == right.m_payload;
    // Handles of all classes are alike inside, and an element's type changes as it dies.
    const bool comparable =
        left.getType() == right.getType() ||
        (left.getKind() == Single && left.getType()->isClass() && right.getType()->isClass());
    return comparable && left.getKind() == right.getKind() &&
           left.m_functions->comparator(left.m_payload, right.m_payload);
}

const meta::Type& Value::typeOf(const meta::Property& property) {
    return property->getType();
}

const meta::Type& Value::typeOf(const ModelElement& element, const meta::Type& declared) {
    if (element)
        return element->getMetaClass();
    return declared;
}

void Value::checkKind(MultiplicityKind wanted) const {
    const bool fits = wanted == Absent ? getKind() <= Single : getKind() == wanted;
    if (!fits || (wanted >= Sequence && m_meta.isManaged()))
        reportIncompatible();
}

void Value::checkClass(const meta::Class& wanted) const {
    if (!getType() || !getType()->conformsTo(wanted))
        reportIncompatible();
}

void Value::checkElement(const ModelElement& element, const meta::Class& wanted) const {
    if (!element.isEmpty() && !element->getMetaClass()->conformsTo(wanted))
        reportIncompatible();
}

void Value::checkNativeType(const std::type_info& wanted) const {
    if (!getType() || getType()->isClass() || !getType()->holds(wanted))
        reportIncompatible();
}

void Value::reportIncompatible() const {
    const std::u16string name = getType().isEmpty() ? std::u16string() : getType()->getQualifiedName();
    reportException(rz0::messages::CannotCastIncompatibleTypes(name));
}

} // namespace rz::zero
