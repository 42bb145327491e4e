#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx/bindings/frame/wrapper.hpp>
#include <qvkx/model/kxid/broker/classes.hpp>

using namespace qvkx::bindings;
using rz::zero::qi::RZ0WrapperInfo;

void kxid_brokerPackage::initializePackage(brel::COSPackage& package) {
    registerWrapperClasses<RZ0WrapperInfo>(package, kxid::broker::Classes());
}
