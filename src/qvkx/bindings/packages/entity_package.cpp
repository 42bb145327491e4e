/*
 * Registers the element classes of the kxid package. OpaqueCopy also declares three superclass
 * methods again, and a name the superclass lacks would make its definition fail.
 */
#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx/bindings/frame/wrapper.hpp>
#include <qvkx/model/kxid/classes.hpp>

using namespace qvkx::bindings;
using rz::zero::qi::RZ0WrapperInfo;

namespace kxid::qi {

using OpaqueCopyWrapper = RZ0WrapperInfo<OpaqueCopy>;

} // namespace kxid::qi

template <>
void kxid::qi::OpaqueCopyWrapper::deviate(ElementClassDefinition& definition) {
    definition.redeclare({"setKxValue", "getKxValue", "cloneToOtherModel"});
}

void kxidPackage::initializePackage(brel::COSPackage& package) {
    registerWrapperClasses<RZ0WrapperInfo>(package, kxid::Classes());
}
