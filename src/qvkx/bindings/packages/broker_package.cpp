/*
 * Registers the element classes of the broker package. ResourceKind also gets its own copy of
 * setValue, looked up from its superclass, which must provide it.
 */
#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx/bindings/frame/wrapper.hpp>
#include <qvkx/model/kxid/broker/classes.hpp>

using namespace qvkx::bindings;
using rz::zero::qi::RZ0WrapperInfo;

namespace kxid::broker::qi {

using ResourceKindWrapper = RZ0WrapperInfo<ResourceKind>;

} // namespace kxid::broker::qi

template <>
void kxid::broker::qi::ResourceKindWrapper::deviate(ElementClassDefinition& definition) {
    definition.redeclare({"setValue"});
}

void kxid_brokerPackage::initializePackage(brel::COSPackage& package) {
    registerWrapperClasses<RZ0WrapperInfo>(package, kxid::broker::Classes());
}
