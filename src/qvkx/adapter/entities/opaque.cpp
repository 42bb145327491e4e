#include <qvkx/model/kxid/opaque.hpp>

#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kxid/opaque_copy.hpp>

namespace kxid {

void Opaque::Impl::setKxValue(const vqArray* kxValue) {
    setKXValue(kxValue);
}

vqArray* Opaque::Impl::getKxValue() const {
    return getKXValue();
}

Opaque Opaque::Impl::cloneToOtherModel(const rz::zero::Model& model) const {
    return copyInto(Opaque::create(qvkx::requireAlive(model)));
}

Opaque Opaque::Impl::copyInto(Opaque clone) const {
    clone->setName(getName());
    clone->setKxValue(getKxValue());
    return clone;
}

void OpaqueCopy::Impl::setKxValue(const vqArray* kxValue) {
    setKXValueCopy(kxValue);
}

vqArray* OpaqueCopy::Impl::getKxValue() const {
    return getKXValueCopy();
}

Opaque OpaqueCopy::Impl::cloneToOtherModel(const rz::zero::Model& model) const {
    return copyInto(OpaqueCopy::create(qvkx::requireAlive(model)));
}

} // namespace kxid
