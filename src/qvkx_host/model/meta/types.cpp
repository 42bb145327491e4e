#include <qvkx_host/model/meta/types.hpp>

#include <qvkx_host/model/builder.hpp>
#include <qvkx_host/model/collections/owned_collection.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>

#include <algorithm>

namespace rz::zero::meta {
namespace {

template <class Handle, class Predicate>
Handle findFirst(const std::vector<Handle>& candidates, Predicate matches) {
    const auto found = std::ranges::find_if(candidates, matches);
    return found == candidates.end() ? Handle() : *found;
}

} // namespace

std::unique_ptr<AbstractOwnedCollection> Type::Impl::instantiateCollection(const ModelElement& owner,
                                                                           const Property& property) const {
    if (!m_collectionFactory)
        reportException(rz0::messages::InvalidValue());
    std::unique_ptr<AbstractOwnedCollection> collection = m_collectionFactory(owner, property);
    collection->m_keptOwner = owner;
    return collection;
}

bool Class::Impl::conformsTo(const Type& other) const noexcept {
    for (const Impl* candidate = this; candidate; candidate = candidate->m_superclass.get())
        if (candidate == other.get())
            return true;
    return false;
}

void Class::Impl::checkFits(const Class& wanted) const {
    if (!conformsTo(wanted))
        reportException(
            rz0::messages::CannotAddIncompatibleTypes(getQualifiedName(), wanted->getQualifiedName()));
}

void Class::Impl::setSuperclass(const Class& superclass) {
    if (!m_allProperties.empty() || superclass->conformsTo(Class::of(this)))
        reportException(rz0::messages::InvalidValue());
    change(m_superclass, superclass);
    change(m_allProperties, superclass->m_allProperties);
}

std::size_t Class::Impl::getStoredPropertyCount() const {
    return std::ranges::count_if(m_allProperties,
                                 [](const Property& property) { return !property->isDerived(); });
}

Property Class::Impl::findProperty(std::u16string_view name) const {
    return findFirst(m_allProperties, [&](const Property& property) { return property->getName() == name; });
}

Operation Class::Impl::findOperation(std::u16string_view name) const {
    Operation own = findMember<Operation>(name);
    return own || !m_superclass ? own : m_superclass->findOperation(name);
}

std::unique_ptr<ModelElement::Builder> Class::Impl::instantiateBuilder(const Model& model) const {
    if (!m_builderFactory)
        reportException(rz0::messages::InvalidValue());
    return m_builderFactory(model);
}

void Class::Impl::basicDisassociateAll() {
    m_allProperties.clear();
    Type::Impl::basicDisassociateAll();
}

EnumLiteral Enum::Impl::findLiteralByValue(std::int32_t value) const {
    return findFirst(getLiterals(), [&](const EnumLiteral& literal) { return literal->getValue() == value; });
}

} // namespace rz::zero::meta
