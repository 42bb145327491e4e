// The operations of AdapterRegistry on the kinds of resource and of entity that it knows.

#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx/framework/require_alive.hpp>

namespace kx::data::adapter {
namespace {

using kxid::broker::DynamicEnumLiterals;
using kxid::broker::EntityKindEntry;

DynamicEnumLiterals createRestrictedLiterals(const rz::zero::Model& model) {
    return DynamicEnumLiterals::Builder(model).setRestrictToAllowedLiterals(true).create();
}

rz::zero::PrimitiveSet<std::u16string>& resourceKindsOf(const AdapterRegistry::Impl& registry) {
    return qvkx::requireAlive(registry.getResourceKindLtrs())->getAllowedLiteralsMutable();
}

} // namespace

void AdapterRegistry::Impl::init() {
    initEntityKindRoster({u"kxid.Opaque", u"kxid.Function", u"kxid.FunctionType", u"kxid.StructureType",
                          u"kxid.BusType", u"kxid.IntegerType", u"kxid.FloatingPointType",
                          u"kxid.FixedPointType", u"kxid.BooleanType", u"kxid.AliasType",
                          u"valueoverlay.data.ValueOverlayRoster"});
    setResourceKindLtrs(createRestrictedLiterals(getModel()));
}

void AdapterRegistry::Impl::initEntityKindRoster(const Texts& supportedEntKinds) {
    const rz::zero::Model model = getModel();
    const DynamicEnumLiterals literals = createRestrictedLiterals(model);
    for (const std::u16string& name : supportedEntKinds) {
        literals->getAllowedLiteralsMutable().insert(name);
        if (getEntityKindRoster()[name])
            continue;
        const EntityKind kind = EntityKind::create(model);
        kind->init(literals);
        kind->setValue(name);
        const EntityKindEntry entry = EntityKindEntry::create(model);
        entry->setKey(name);
        entry->setEntKind(kind);
        getEntityKindRosterMutable().insert(entry);
    }
    setEntityKindLtrs(literals);
}

DynamicEnumLiterals AdapterRegistry::Impl::getEntityKindLiterals() const {
    return getEntityKindLtrs();
}

auto AdapterRegistry::Impl::getEntityKindValue(const std::u16string& className) const -> EntityKind {
    const EntityKindEntry entry = getEntityKindRoster()[className];
    return entry ? entry->getEntKind() : EntityKind();
}

DynamicEnumLiterals AdapterRegistry::Impl::getResourceKindLiterals() const {
    return getResourceKindLtrs();
}

void AdapterRegistry::Impl::addResourceKind(const std::u16string& kind) {
    resourceKindsOf(*this).insert(kind);
}

void AdapterRegistry::Impl::setResourceKind(const Texts& kinds) {
    clearResourceKind();
    for (const std::u16string& kind : kinds)
        addResourceKind(kind);
}

void AdapterRegistry::Impl::removeResourceKind(const std::u16string& kind) {
    resourceKindsOf(*this).erase(kind);
}

void AdapterRegistry::Impl::clearResourceKind() {
    resourceKindsOf(*this).clear();
}

} // namespace kx::data::adapter
