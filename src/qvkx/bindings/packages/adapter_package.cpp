#include <qvkx/bindings/packages/packages.hpp>

#include <qvkx/bindings/frame/wrapper.hpp>
#include <qvkx/model/kx/data/adapter/classes.hpp>

using namespace qvkx::bindings;
using rz::zero::qi::RZ0WrapperInfo;

void kx_data_adapterPackage::initializePackage(brel::COSPackage& package) {
    registerWrapperClasses<RZ0WrapperInfo>(package, kx::data::adapter::Classes());
    registerWrapperClasses<rz::zero::qi::RZ0EnumInfo>(package, kx::data::adapter::Enumerations());
}
